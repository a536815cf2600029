#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "platform/render/draw_stats.h"

namespace ostrela {

// Vertices or indices in the graphics driver's memory.
class Buffer {
public:
    enum class Kind { Vertices, Indices };

    explicit Buffer(Kind kind);
    ~Buffer();
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    void Bind() const;
    // Binds it too. What is drawn many times is worth keeping close to the GPU.
    template <class T>
    void Fill(std::span<const T> items, bool isDrawnOnce) {
        FillBytes(std::as_bytes(items), isDrawnOnce);
    }

private:
    void FillBytes(std::span<const std::byte> bytes, bool isDrawnOnce);

    uint32_t _target;
    uint32_t _id = 0;
};

// Says that the bound vertices are packed floats, with this many for each input of the vertex shader in turn.
void SetVertexLayout(std::initializer_list<int> widths);

// Draws from the bound buffers.
void DrawTriangles(uint32_t firstIndex, uint32_t indexCount, DrawStats& stats);

}  // namespace ostrela
