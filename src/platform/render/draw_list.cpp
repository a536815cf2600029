/*
 * Walks the scene tree for one camera and layer and collects what the drawables add into a sorted
 * list. Gather sets the frustum first, because culling and distances rely on it, then visits the
 * tree and sorts. Visit publishes the scope of the current drawable in _scope, where the Add
 * methods read it. Items only refer to stretches of the shared index array, so sorting leaves
 * vertices and indices in place.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_tree.h"

namespace ostrela {
namespace {

// Each plane faces inward, and its product with a point is the distance between them. The top one is lowered past the
// covered share of the picture.
std::array<Vec4, 6> FrustumOf(const Mat4& worldToClip, float coveredTop) {
    const Mat4 rows = glm::transpose(worldToClip);
    // In clip space a visible point has x, y and z between -w and w, and each plane is one of
    // those bounds. A coveredTop of 0.1 lowers the top one to y = 0.8 w.
    std::array planes{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] * (1 - 2 * coveredTop) - rows[1],
                      rows[3] + rows[2], rows[3] - rows[2]};
    for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
    return planes;
}

// The blend is left out, since AddTriangles puts it into the alpha of the vertices. The order is
// compared there too.
bool AreAlike(const Paint& a, const Paint& b) {
    return a.texture == b.texture && a.textureScale == b.textureScale && a.isDepthTested == b.isDepthTested;
}

}  // namespace

void DrawScope::ClipTo(Vec3 low, Vec3 high) {
    if (clip) {
        low = Vec3(glm::max(Vec2(low), Vec2(clip->low)), low.z);
        high = Vec3(glm::min(Vec2(high), Vec2(clip->high)), high.z);
    }
    clip = {low, high};
}

bool DrawList::Item::RunsOnInto(const Item& next) const {
    return !mesh.mesh && !next.mesh.mesh && firstIndex + indexCount == next.firstIndex && AreAlike(paint, next.paint) &&
           scope.clip == next.scope.clip;
}

bool DrawList::Sees(Vec3 center, float radius) const {
    return std::ranges::all_of(_frustum, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) > -radius; });
}

bool DrawList::Sees(const Mat4& box) const {
    return std::ranges::all_of(_frustum, [&box](Vec4 plane) {
        // w is the distance of the box's centre, and the rest is how far its half-sides reach
        // along the normal. With reaches of 2, 1 and 0, the centre must lie less than 3 behind the
        // plane.
        const Vec4 along = plane * box;
        return along.w > -(std::abs(along.x) + std::abs(along.y) + std::abs(along.z));
    });
}

void DrawList::AddQuad(const Paint& paint, const std::array<DrawVertex, 4>& corners) {
    AddTriangles(paint, corners, kQuadIndices);
}

void DrawList::AddTriangles(const Paint& paint, std::span<const DrawVertex> vertices,
                            std::span<const uint32_t> indices) {
    const auto isVisible = [this](const DrawVertex& vertex) { return vertex.color.a * _scope.opacity > 0; };
    if (indices.empty() || std::ranges::none_of(vertices, isVisible)) return;

    Item item{.scope = _scope, .paint = paint, .firstIndex = static_cast<uint32_t>(_indices.size())};
    item.scope.order += paint.order;
    const bool isFirst = _items.size() == _firstOwnItem;
    // Later shapes take the distance of the drawable's first one, so that at equal order the
    // stable sort keeps them in sequence.
    item.distance = isFirst ? DistanceOf(vertices.front().position) : _items.back().distance;
    if (isFirst || !_items.back().RunsOnInto(item) || item.scope.order != _items.back().scope.order) {
        _items.push_back(item);
    }
    _items.back().indexCount += indices.size();

    // This must precede the vertices, whose count is the offset: after 4 vertices, a quad's
    // indices become 4, 5, 6, 4, 6, 7.
    for (const uint32_t index : indices) _indices.push_back(static_cast<uint32_t>(_vertices.size()) + index);
    for (const DrawVertex& vertex : vertices) {
        const float alpha = Clamp01(vertex.color.a * _scope.opacity);
        const float cover = paint.blend == Blend::Additive ? 0 : alpha;
        _vertices.push_back({vertex.position, vertex.uv, (vertex.color * Color{alpha, alpha, alpha}).WithAlpha(cover)});
    }
}

void DrawList::AddMesh(const MeshDraw& mesh, Vec3 center) {
    if (_scope.opacity > 0) _items.push_back({.scope = _scope, .distance = DistanceOf(center), .mesh = mesh});
}

float DrawList::DistanceOf(Vec3 point) const {
    constexpr size_t kNearPlane = 4;
    return glm::dot(_frustum[kNearPlane], Vec4(point, 1));
}

void DrawList::Gather(const Camera& camera, Layer layer) {
    _camera = &camera;
    _layer = layer;
    _frustum = FrustumOf(camera.WorldToClip(), camera.coveredTop());
    _items.clear();
    _vertices.clear();
    _indices.clear();
    _blobs.clear();
    for (const auto& node : Engine::Get().tree().topNodes()) Visit(*node, Layer::World, {});
    Sort();
}

void DrawList::Visit(const Node& node, Layer inherited, DrawScope scope) {
    if (!node.isShown()) return;
    const Layer layer = node.ownLayer().value_or(inherited);
    for (const auto& component : node.components()) {
        auto* drawable = layer == _layer && component->isActive() ? dynamic_cast<Drawable*>(component.get()) : nullptr;
        if (!drawable) continue;
        drawable->Enclose(scope);
        _scope = scope;
        _firstOwnItem = _items.size();
        drawable->Draw(*this);
    }
    // Children are visited even when this node is on another layer, since they may have a layer of
    // their own.
    for (const auto& child : node.children()) Visit(*child, layer, scope);
}

void DrawList::Sort() {
    if (IsDrawnInTreeOrder(_layer)) {
        std::ranges::stable_sort(_items, {}, [](const Item& item) { return item.scope.order; });
        return;
    }
    // Opaque meshes go from near to far, so that few pixels are filled twice.
    std::ranges::stable_sort(_items, {}, [](const Item& item) {
        // At order 0, distances of 9 and 5 become -9 and -5, so the farther item is drawn first.
        // One of order 1 follows both, whatever its distance.
        return item.IsOpaque() ? std::tuple(0, 0, item.distance) : std::tuple(1, item.scope.order, -item.distance);
    });
}

}  // namespace ostrela
