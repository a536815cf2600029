#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/ref.h"

namespace ostrela {

class Canvas;
class PointerTarget;
struct InputEvent;

// Hands the pointer's events to the targets on the screen canvases.
class PointerRouter {
public:
    // The canvases are in drawing order, and the list outlives the router.
    explicit PointerRouter(const std::vector<Canvas*>& canvases) : _canvases(canvases) {}

    void Handle(const InputEvent& event);
    // What a press at that pixel would reach.
    PointerTarget* TargetAt(Vec2 pixels) const;

private:
    void Press(Vec2 pixels);
    void Move(Vec2 pixels);
    void Release(const PointerTarget* under);

    const std::vector<Canvas*>& _canvases;
    Ref<PointerTarget> _held;
    // The list around the held target, which takes the press over once it has become a drag.
    Ref<PointerTarget> _list;
    Vec2 _pressPoint{0};
    Vec2 _lastPoint{0};
};

}  // namespace ostrela
