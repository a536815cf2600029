/*
 * Draws the game into framebuffers of its own, at the configured screen size, and reads the result
 * back as a bitmap. The 1 x 1 window is there for its context. Smooth edges are drawn into the
 * multisampled target and then resolved into the plain one, so the plain target holds the finished
 * picture either way, and TakePicture reads only that.
 */
#include "platform/window/offscreen.h"

#include <GLES3/gl3.h>

#include "platform/base/fault.h"
#include "platform/engine.h"

namespace ostrela {
namespace {

constexpr int kSmoothSamples = 4;

void Attach(GLuint& buffer, GLenum attachment, GLenum format, PixelSize size, int samples) {
    if (!buffer) glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

void Offscreen::Target::Bind(PixelSize wantedSize, int samples) {
    if (!framebuffer) glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The storage is kept while the size stays the same. The number of samples is not compared, so
    // a target must be bound with the same number every time.
    if (std::exchange(size, wantedSize) == wantedSize) return;
    Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    Attach(depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Fault("the graphics driver cannot draw a picture of {} x {} pixels", size.x, size.y);
    }
}

Offscreen::Offscreen() : _window(GlWindow::Place::Nowhere, {1, 1}) {}

DrawStats Offscreen::Draw(Edges edges) {
    const PixelSize size = Engine::Get().config().screenSize;
    // Bound for smooth edges too, so that it has its storage before the blit; the multisampled
    // target then takes its place for drawing.
    _plain.Bind(size, 0);
    if (edges == Edges::Smooth) _multisampled.Bind(size, kSmoothSamples);
    const DrawStats stats = _renderer.Draw();
    if (edges == Edges::Smooth) {
        // Only the drawing side changes: the blit relies on the multisampled framebuffer still
        // being bound for reading. This step is needed because glReadPixels cannot read
        // multisampled pixels.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _plain.framebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glFinish();
    return stats;
}

Bitmap Offscreen::TakePicture(Edges edges) {
    Draw(edges);
    Bitmap picture(_plain.size);
    const auto [width, height] = std::pair(picture.size.x, picture.size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _plain.framebuffer);
    for (int row = 0; row < height; ++row) {
        // OpenGL counts rows from the bottom. With a height of 3, the picture's row 0 comes from
        // row 2 and its row 2 from row 0.
        glReadPixels(0, height - 1 - row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &picture.pixels[static_cast<size_t>(row) * width]);
    }
    picture.SwapRedAndBlue();
    constexpr uint32_t kOpaque = 0xff000000;
    // Blending may leave any alpha in the framebuffer, which would make parts of the picture
    // see-through.
    for (uint32_t& pixel : picture.pixels) pixel |= kOpaque;
    return picture;
}

}  // namespace ostrela
