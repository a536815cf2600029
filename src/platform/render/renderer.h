#pragma once

#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/gl/blob_painter.h"
#include "platform/render/gl/mesh_painter.h"
#include "platform/render/gl/shape_painter.h"
#include "platform/render/gl/texture_cache.h"
#include "platform/render/lighting.h"

namespace ostrela {

// Draws the running game as its cameras see it. A GL context must be current for as long as it lives.
class Renderer {
public:
    // Into the bound framebuffer, which has the screen's size, a depth buffer and a stencil buffer.
    DrawStats Draw();

private:
    void FindCamerasAndLights(const Node& node);
    void DrawCamera(const Camera& camera, bool isFirst);
    void DrawSky(const Sky& sky, const Camera& camera);
    void DrawLayer(const View& view, Layer layer);
    void DrawItems(const View& view, std::span<const DrawList::Item> items, bool isInTreeOrder);
    void ClearDepth();

    DrawStats _stats;
    TextureCache _textures;
    MeshPainter _meshes{_textures, _stats};
    ShapePainter _shapes{_textures, _stats};
    BlobPainter _blobs;
    DrawList _list;
    bool _hasDepth = false;

    // Of the frame that is being drawn.
    std::vector<Camera*> _cameras;
    std::vector<const Light*> _lights;
    const Lighting* _lighting = nullptr;
    Lighting _plainLighting;
};

}  // namespace ostrela
