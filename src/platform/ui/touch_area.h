#pragma once

#include "platform/scene/callback.h"
#include "platform/ui/pointer_target.h"

namespace ostrela {

// Reports a press, its moves and its release; Input().pointer() says where. Every press is followed by a release, also
// when the game is paused in between. With no listeners it simply keeps presses from what lies beneath.
class TouchArea final : public PointerTarget {
public:
    Event<> pressed;
    Event<> dragged;
    Event<> released;

private:
    void OnPress() override { pressed(); }
    void OnDrag(Vec2) override { dragged(); }
    void OnRelease(bool) override { released(); }
};

}  // namespace ostrela
