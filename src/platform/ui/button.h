#pragma once

#include "platform/scene/callback.h"
#include "platform/ui/pointer_target.h"

namespace ostrela {

// Fires on a release inside it. While it is held or not interactable, the Image of its node shows the sprite of the
// same name with "Pressed" or "Disabled" appended, if there is one. The squash of a press is only drawn: the node's
// scale stays the game's.
class Button final : public PointerTarget {
public:
    enum class Look { Normal, Pressed, Disabled };

    Event<> clicked;

    // One that is not interactable still keeps presses from what lies beneath.
    bool isInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    Look look() const;
    float drawnScale() const override;

    void Describe(Fields& fields) override;

private:
    void OnPress() override;
    void OnRelease(bool isInside) override;

    bool _isInteractable = true;
    bool _squashes = true;
    bool _isHeld = false;
    double _changeTime = -1;
};

}  // namespace ostrela
