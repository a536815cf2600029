/*
 * Wraps GL buffers and draws what is in them: a painter fills or binds its vertices and indices,
 * sets the layout, and then draws.
 */
#include "platform/render/gl/buffer.h"

#include <numeric>

#include <GLES3/gl3.h>

namespace ostrela {
namespace {

// The widest layout, that of meshes, has four inputs. SetVertexLayout turns off those that a
// narrower one leaves over.
constexpr GLuint kMostInputs = 4;

// GL takes an offset into a buffer as a pointer.
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): it is GL's own convention
}

}  // namespace

Buffer::Buffer(Kind kind) : _target(kind == Kind::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER) {
    glGenBuffers(1, &_id);
}

Buffer::~Buffer() {
    glDeleteBuffers(1, &_id);
}

void Buffer::Bind() const {
    glBindBuffer(_target, _id);
}

void Buffer::FillBytes(std::span<const std::byte> bytes, bool isDrawnOnce) {
    Bind();
    glBufferData(_target, std::ssize(bytes), bytes.data(), isDrawnOnce ? GL_STREAM_DRAW : GL_STATIC_DRAW);
}

// GL ties each input to the vertex buffer bound at this moment, so that buffer must be bound
// first. Widths of 3, 2 and 4 give a stride of 36 bytes and starts of 0, 12 and 20.
void SetVertexLayout(std::initializer_list<int> widths) {
    const auto stride = static_cast<GLsizei>(std::accumulate(widths.begin(), widths.end(), 0) * sizeof(float));
    GLuint input = 0;
    for (size_t start = 0; const int width : widths) {
        glEnableVertexAttribArray(input);
        glVertexAttribPointer(input++, width, GL_FLOAT, GL_FALSE, stride, Offset(start));
        start += width * sizeof(float);
    }
    while (input < kMostInputs) glDisableVertexAttribArray(input++);
}

void DrawTriangles(uint32_t firstIndex, uint32_t indexCount, DrawStats& stats) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   Offset(firstIndex * sizeof(uint32_t)));
    stats.triangles += static_cast<int>(indexCount / 3);
    ++stats.drawCalls;
}

}  // namespace ostrela
