#pragma once

#include <map>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/gl/buffer.h"
#include "platform/render/gl/program.h"
#include "platform/render/mesh.h"

namespace ostrela {

class TextureCache;
struct View;

// Draws meshes. Light and fog are worked out for each vertex, and bones are applied on the processor, where a
// rasteriser without a GPU would do it more slowly.
class MeshPainter {
public:
    MeshPainter(TextureCache& textures, DrawStats& stats);

    // Drops the buffers of meshes that are gone.
    void BeginFrame();
    void BeginView(const View& view);
    void Draw(const View& view, const DrawList::MeshDraw& draw, float opacity);

private:
    struct Copy {
        Buffer vertices{Buffer::Kind::Vertices};
        Buffer indices{Buffer::Kind::Indices};
        Ref<const Mesh> source;
        uint32_t version = 0;
    };

    void BindGeometry(const DrawList::MeshDraw& draw);

    TextureCache& _textures;
    DrawStats& _stats;
    Program _plain;
    Program _textured;
    std::map<const Mesh*, Copy> _copies;
    Buffer _posedBuffer{Buffer::Kind::Vertices};
    std::vector<MeshVertex> _posed;
};

}  // namespace ostrela
