#pragma once

#include <span>

#include "platform/render/draw_list.h"
#include "platform/render/gl/buffer.h"
#include "platform/render/gl/program.h"

namespace ostrela {

class TextureCache;
struct View;

// Draws unlit triangles whose corners are in the world and whose colours are premultiplied.
class ShapePainter {
public:
    ShapePainter(TextureCache& textures, DrawStats& stats);

    void BeginView(const View& view);
    // Replaces the triangles that Draw picks from.
    void Load(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices);
    void Draw(const Paint& paint, uint32_t firstIndex, uint32_t indexCount);

private:
    TextureCache& _textures;
    DrawStats& _stats;
    Program _plain;
    Program _textured;
    Buffer _vertices{Buffer::Kind::Vertices};
    Buffer _indices{Buffer::Kind::Indices};
};

}  // namespace ostrela
