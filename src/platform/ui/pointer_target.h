#pragma once

#include "platform/ui/rect.h"

namespace ostrela {

// A rectangle that the pointer can press. The topmost active one takes a press and hears how it ends, wherever that
// is. Images and texts are not targets, so a press goes through them. Points are in the window's pixels.
class PointerTarget : public Widget {
public:
    bool Covers(Vec2 pixels) const;

    void Describe(Fields& fields) override;

protected:
    friend class PointerRouter;

    virtual void OnPress() {}
    virtual void OnDrag(Vec2 /*pixelsMoved*/) {}
    virtual void OnRelease(bool /*isInside*/) {}

private:
    float _reach = 0;
};

}  // namespace ostrela
