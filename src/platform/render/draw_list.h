#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/material.h"

namespace ostrela {

class Camera;
class Mesh;

// A corner of a shape, in the world. Its colour multiplies the texture.
struct DrawVertex {
    Vec3 position = kZero;
    Vec2 uv{0};
    Color color = kWhite;
};

// The two triangles of four corners that go round.
inline constexpr std::array<uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

// How shapes are filled. They are unlit, seen from both sides, and never hide anything by their depth.
struct Paint {
    // Null is plain white. It must live until the frame has been drawn.
    const Texture* texture = nullptr;
    // Alpha or Additive.
    Blend blend = Blend::Alpha;
    // How many canvas units one unit of an SVG covers, which decides how finely it is rasterised. Leave passing changes
    // of scale out of it. 0 is for things seen at any distance: the SVG's own size, with smaller copies.
    float textureScale = 0;
    // Whether nearer meshes hide it: true for particles, false for a canvas.
    bool isDepthTested = true;
    // Added to the scope's order.
    int order = 0;
};

// What one camera is to draw of one layer, gathered from the drawables in the order of the tree. On the layers
// Interface and WorldOverlay that is also the order of drawing, within each DrawScope::order. On the others opaque
// meshes come first and the rest follows from far to near, one drawable's shapes staying in the order they were added.
// Neighbours with the same texture become one draw call.
class DrawList {
public:
    // One part of a mesh, posed.
    struct MeshDraw {
        const Mesh* mesh = nullptr;
        size_t part = 0;
        const Material* material = nullptr;
        Mat4 toWorld{1};
        // One for each bone of a skinned mesh, from the bind pose to the world; otherwise empty.
        std::span<const Mat4> bones;
        Color tint = kWhite;
        Color emission = kBlack;
    };
    // A dark, soft disc on whatever surface lies at the height of its centre.
    struct Blob {
        Vec3 center;
        float radius;
        float opacity;
    };
    // A mesh, or else a run of indices.
    struct Item {
        DrawScope scope;
        // Along the camera's view.
        float distance = 0;
        MeshDraw mesh;
        Paint paint;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;

        bool IsOpaque() const { return mesh.mesh && mesh.material->blend == Blend::Opaque; }
        // Whether one draw call can do this and then the next.
        bool RunsOnInto(const Item& next) const;
    };

    const Camera& camera() const { return *_camera; }
    const DrawScope& scope() const { return _scope; }
    // False when the camera sees nothing of the sphere, or of the box whose half-sides are the matrix's axes.
    bool Sees(Vec3 center, float radius) const;
    bool Sees(const Mat4& box) const;

    // The corners go round the quad.
    void AddQuad(const Paint& paint, const std::array<DrawVertex, 4>& corners);
    // Three indices into `vertices` for each triangle.
    void AddTriangles(const Paint& paint, std::span<const DrawVertex> vertices, std::span<const uint32_t> indices);
    void AddMesh(const MeshDraw& mesh, Vec3 center);
    void AddBlob(const Blob& blob) { _blobs.push_back(blob); }

    // Empties the list and fills it from the scene, with the items in the order of drawing.
    void Gather(const Camera& camera, Layer layer);
    const std::vector<Item>& items() const { return _items; }
    // Their colours are multiplied by their opacity, and additive ones have an alpha of 0, so one blend does for both.
    const std::vector<DrawVertex>& vertices() const { return _vertices; }
    const std::vector<uint32_t>& indices() const { return _indices; }
    const std::vector<Blob>& blobs() const { return _blobs; }

private:
    void Visit(const Node& node, Layer inherited, DrawScope scope);
    void Sort();
    float DistanceOf(Vec3 point) const;

    const Camera* _camera = nullptr;
    Layer _layer = Layer::World;
    std::array<Vec4, 6> _frustum{};
    DrawScope _scope;
    // Where the items of the drawable that is being asked begin.
    size_t _firstOwnItem = 0;
    std::vector<Item> _items;
    std::vector<DrawVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Blob> _blobs;
};

// Whether the layer is drawn in the order of the tree, like a canvas, instead of by distance.
constexpr bool IsDrawnInTreeOrder(Layer layer) {
    return layer == Layer::Interface || layer == Layer::WorldOverlay;
}

}  // namespace ostrela
