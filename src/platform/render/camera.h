#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ostrela {

// Draws some layers as seen along its node's forward direction. Active cameras draw one over the other, by rising
// order. Viewport points run from (0, 0) at the picture's bottom left to (1, 1); screen points are pixels from the
// window's bottom left, like the pointer. The z of both is the distance in front of the camera.
class Camera : public Component {
public:
    // What is under the camera's picture. Depth keeps what earlier cameras drew, or is Color when none did.
    enum class Clear { Sky, Color, Depth };
    enum class Projection { Perspective, Orthographic };

    void Describe(Fields& fields) override;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    // From the near plane through the pixel.
    Ray ScreenRay(Vec2 pixel) const;
    Mat4 WorldToClip() const;

    int order() const { return _order; }
    const std::vector<Layer>& layers() const { return _layers; }
    bool Sees(Layer layer) const;
    Clear clear() const { return _clear; }
    Color background() const { return _background; }
    // From 0, which turns what this camera draws grey, to 1, which leaves it alone.
    float saturation() const { return _saturation; }
    void SetSaturation(float saturation) { _saturation = Clamp01(saturation); }
    // The share of the picture's height, down from its top, that something opaque drawn later hides, so that what lies
    // wholly behind it is not drawn. It lasts until the next picture has been drawn.
    float coveredTop() const { return _coveredTop; }
    void SetCoveredTop(float share) { _coveredTop = Clamp01(share); }

private:
    // Half the width and height of what is seen at that distance.
    Vec2 HalfViewAt(float distance) const;

    int _order = 0;
    std::vector<Layer> _layers{Layer::World};
    Clear _clear = Clear::Sky;
    Color _background = kBlack;
    Projection _projection = Projection::Perspective;
    // Both span the portrait canvas from its bottom to its top: an angle, or for an orthographic camera world units.
    float _fieldOfView = 60;
    float _height = 1136;
    float _near = 0.3f;
    float _far = 300;
    float _saturation = 1;
    float _coveredTop = 0;
};

}  // namespace ostrela
