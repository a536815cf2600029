#pragma once

#include "platform/render/draw_list.h"
#include "platform/ui/box.h"

namespace ostrela {

// Adds one graphic's shapes to the picture, from coordinates in its node's space.
class Painter {
public:
    Painter(DrawList& list, const Node& node);

    bool Sees(const Box& box) const;
    bool isOnScreen() const { return _isOnScreen; }
    // How many pixels a picture should have to a unit. It goes in coarse steps, so a tween needs few pictures.
    float density() const { return _density; }
    // Moves the origin to the nearest pixel's corner if the node is neither turned nor scaled.
    void SnapToPixels();

    // The scale is a Paint's.
    void SetTexture(const Texture* texture, float textureScale = 1);
    void Quad(const Box& box, const Box& uv, Color color);
    // A triangle of points given as fractions of the box.
    void Triangle(const Box& box, const Box& uv, Color color, const std::array<Vec2, 3>& points);

private:
    DrawVertex Vertex(const Box& box, const Box& uv, Color color, Vec2 fraction) const;

    DrawList& _list;
    Mat4 _toWorld;
    Paint _paint{.isDepthTested = false};
    bool _isOnScreen;
    float _density = 1;
};

}  // namespace ostrela
