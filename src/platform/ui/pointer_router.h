#pragma once

#include "platform/base/math.h"
#include "platform/scene/ref.h"

namespace ostrela {

class PointerTarget;
struct InputEvent;

// Hands the pointer's events to the targets on the screen canvases.
class PointerRouter {
public:
    void Handle(const InputEvent& event);
    // What a press at that pixel would reach.
    static PointerTarget* TargetAt(Vec2 pixels);

private:
    void Press(Vec2 pixels);
    void Move(Vec2 pixels);
    void Release(const PointerTarget* under);

    Ref<PointerTarget> _held;
    // The list around the held target, which takes the press over once it has become a drag.
    Ref<PointerTarget> _list;
    Vec2 _pressPoint{0};
    Vec2 _lastPoint{0};
};

}  // namespace ostrela
