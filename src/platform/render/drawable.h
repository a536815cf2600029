#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace ostrela {

class DrawList;

// What a node hands down to everything that is drawn on it and below it.
struct DrawScope {
    // Two opposite corners, in the world, of a rectangle that is upright on the screen.
    struct Window {
        Vec3 low;
        Vec3 high;

        bool operator==(const Window&) const = default;
    };

    // Leaves only what is inside both this window and the one there already is.
    void ClipTo(Vec3 low, Vec3 high);

    // Whatever has a higher order is drawn later. Opaque meshes in the world ignore it.
    int order = 0;
    float opacity = 1;
    // Images and texts are drawn at `point * zoom + zoomShift`, which lets them bounce without their nodes moving.
    float zoom = 1;
    Vec3 zoomShift = kZero;
    std::optional<Window> clip;
};

// A component that has a part in the picture. While it is active, each camera that sees its layer asks it for its
// shapes. A game that is not drawn never asks, so nothing that the game's rules can notice may happen here.
class Drawable : public Component {
public:
    // Called first. What it changes holds for this component, the node's later ones and the node's descendants.
    virtual void Enclose(DrawScope&) {}
    virtual void Draw(DrawList&) {}
};

}  // namespace ostrela
