/*
 * Turns boxes and fractions in a node's space into world vertices for the draw list. The texture
 * set last applies to the shapes that follow, and SnapToPixels moves only those added after it.
 */
#include "platform/ui/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/screen.h"
#include "platform/ui/canvas.h"

namespace ostrela {
namespace {

// A picture may be enlarged by this much before a finer one is made.
constexpr float kHarmlessScale = 1.25f;

}  // namespace

Painter::Painter(DrawList& list, const Node& node)
    : _list(list), _toWorld(node.worldMatrix()), _isOnScreen(node.layer() == Layer::Interface) {
    // At 50 pixels to a unit, a node scale of 1.2 still gives 50 and one of 1.3 gives 100.
    if (_isOnScreen) _density = Screen::PixelsPerUnit() * (node.scale().y > kHarmlessScale ? 2.0f : 1.0f);
    const DrawScope& scope = list.scope();
    // Multiplied from the left, so the zoom acts in the world after the node's own placing.
    if (scope.zoom != 1) _toWorld = Compose(scope.zoomShift, kNoRotation, Vec3(scope.zoom)) * _toWorld;
}

bool Painter::Sees(const Box& box) const {
    // The matrix puts a square from -1 to 1 onto the box, hence half the size.
    return _list.Sees(_toWorld * Compose({box.centre(), 0}, kNoRotation, {box.size() * 0.5f, 0}));
}

void Painter::SnapToPixels() {
    constexpr float kSlack = 1e-3f;
    // The matrix includes the zoom, so a zoomed graphic is not snapped either.
    if (!_isOnScreen || std::abs(_toWorld[0].x - 1) > kSlack || std::abs(_toWorld[1].y - 1) > kSlack) return;
    // With the centre at pixel 500 and 50 pixels to a unit, 0.013 is pixel 500.65, which goes to
    // 501 and back to 0.02.
    const Vec2 origin = Canvas::FromPixels(glm::floor(Canvas::ToPixels(Vec2(_toWorld[3])) + 0.5f));
    _toWorld[3] = {origin, _toWorld[3].z, 1};
}

void Painter::SetTexture(const Texture* texture, float textureScale) {
    _paint.texture = texture;
    _paint.textureScale = textureScale;
}

void Painter::Quad(const Box& box, const Box& uv, Color color) {
    // Slices without width or height are dropped here.
    if (box.isEmpty()) return;
    const auto at = [&](float x, float y) { return Vertex(box, uv, color, {x, y}); };
    _list.AddQuad(_paint, {at(0, 0), at(0, 1), at(1, 1), at(1, 0)});
}

void Painter::Triangle(const Box& box, const Box& uv, Color color, const std::array<Vec2, 3>& points) {
    const auto at = [&](size_t index) { return Vertex(box, uv, color, points[index]); };
    _list.AddTriangles(_paint, std::array{at(0), at(1), at(2)}, std::array{0u, 1u, 2u});
}

DrawVertex Painter::Vertex(const Box& box, const Box& uv, Color color, Vec2 fraction) const {
    return {TransformPoint(_toWorld, {box.At(fraction), 0}), uv.At(fraction), color};
}

}  // namespace ostrela
