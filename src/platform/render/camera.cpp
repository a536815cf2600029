/*
 * Converts points between world, viewport and screen and builds the matrix for drawing. Both rest
 * on HalfViewAt, so a point converted here lands where it is drawn. The screen versions only add
 * the picture's place and size in the window.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/screen.h"
#include "platform/scene/fields.h"

namespace ostrela {

void Camera::Describe(Fields& fields) {
    fields.Value("order", _order);
    fields.Value("layers", _layers);
    fields.Value("clear", _clear);
    fields.Value("background", _background);
    fields.Value("projection", _projection);
    fields.Value("fieldOfView", _fieldOfView);
    fields.Value("height", _height);
    fields.Value("near", _near);
    fields.Value("far", _far);
}

bool Camera::Sees(Layer layer) const {
    return std::ranges::count(_layers, layer) > 0;
}

Vec2 Camera::HalfViewAt(float distance) const {
    const float halfCanvas = _projection == Projection::Orthographic
                                 ? _height / 2
                                 : distance * std::tan(_fieldOfView / 2 * kRadiansPerDegree);
    // Where more than the canvas is visible, more of the world is seen at the same size.
    return Screen::VisibleSize() * (halfCanvas / Screen::kCanvasSize.y);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = Inverse(node().rotation()) * (point - node().position());
    const Vec2 half = HalfViewAt(seen.z);
    // At distance 0 a perspective view shrinks to a point, and the division below would fail.
    if (half.y == 0) return {0.5f, 0.5f, 0};
    // A point at half.x to the right gives 1 / 2 + 0.5 = 1. Behind a perspective camera half is
    // negative, which mirrors x and y.
    return {Vec2(seen) / half / 2.0f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec3 seen((Vec2(point) * 2.0f - 1.0f) * HalfViewAt(point.z), point.z);
    return node().position() + node().rotation() * seen;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const PixelRect picture = Screen::Picture();
    const Vec3 viewport = WorldToViewport(point);
    return {Vec2(picture.origin) + Vec2(viewport) * Vec2(picture.size), viewport.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const PixelRect picture = Screen::Picture();
    return ViewportToWorld({(Vec2(point) - Vec2(picture.origin)) / Vec2(picture.size), point.z});
}

Ray Camera::ScreenRay(Vec2 pixel) const {
    const Vec3 origin = ScreenToWorld({pixel, _near});
    return {origin, Normalized(ScreenToWorld({pixel, _far}) - origin)};
}

Mat4 Camera::WorldToClip() const {
    const Vec2 half = HalfViewAt(_near);
    // The angle is worked out again from the visible height, which may differ from the canvas that
    // _fieldOfView spans.
    const Mat4 projection = _projection == Projection::Orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _near, _far)
                                : glm::perspectiveLH_NO(2 * std::atan(half.y / _near), half.x / half.y, _near, _far);
    // The view undoes the node's position and rotation but ignores its scale.
    const Quat unturn = Inverse(node().rotation());
    return projection * Compose(unturn * -node().position(), unturn, Vec3(1));
}

}  // namespace ostrela
