/*
 * Tracks one press and derives the look and the drawn scale from it on demand. OnPress and
 * OnRelease note the unscaled time of the change, and drawnScale works out the animation from the
 * time passed, so nothing is updated per frame.
 */
#include "platform/ui/button.h"

#include "platform/scene/fields.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"

namespace ostrela {
namespace {

constexpr float kSquash = 0.06f;
constexpr float kSquashSeconds = 0.06f;
constexpr float kReboundSeconds = 0.18f;

}  // namespace

void Button::Describe(Fields& fields) {
    PointerTarget::Describe(fields);
    fields.Value("interactable", _isInteractable);
    fields.Value("squashes", _squashes);
}

Button::Look Button::look() const {
    if (!_isInteractable) return Look::Disabled;
    return _isHeld ? Look::Pressed : Look::Normal;
}

float Button::drawnScale() const {
    if (!_squashes) return 1;
    const auto passed = static_cast<float>(Time::Current().unscaledElapsed - _changeTime);
    if (_isHeld) return 1 - kSquash * Clamp01(passed / kSquashSeconds);
    // The rebound starts from 0.94, and OutBack briefly overshoots 1 before it settles.
    return passed >= kReboundSeconds ? 1 : 1 - kSquash * (1 - Eased(Ease::OutBack, passed / kReboundSeconds));
}

void Button::OnPress() {
    if (!_isInteractable) return;
    _isHeld = true;
    _changeTime = Time::Current().unscaledElapsed;
}

void Button::OnRelease(bool isInside) {
    if (!std::exchange(_isHeld, false)) return;
    _changeTime = Time::Current().unscaledElapsed;
    // Comes last, so that listeners find the button already released. One disabled during the
    // press rebounds without a click.
    if (isInside && _isInteractable) clicked();
}

}  // namespace ostrela
