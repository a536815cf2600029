#pragma once

#include "platform/ui/rect.h"

namespace ostrela {

// A rectangle that the pointer can press. The topmost active one takes a press and hears how it ends, wherever that
// is. Images and texts are not targets, so a press goes through them.
class PointerTarget : public Widget {
public:
    bool Covers(Vec2 worldPoint) const { return rect().Covers(worldPoint, _reach); }

    void Describe(Fields& fields) override;

protected:
    friend class PointerRouter;

    virtual void OnPress() {}
    virtual void OnDrag(Vec2 /*motion*/) {}
    virtual void OnRelease(bool /*isInside*/) {}

private:
    float _reach = 0;
};

}  // namespace ostrela
