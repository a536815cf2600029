/*
 * Works out a node's drawn scale and opacity from the unscaled time since its active state last
 * changed, so nothing has to be advanced per frame.
 */
#include "platform/ui/pop_in.h"

#include "platform/scene/fields.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"

namespace ostrela {
namespace {

constexpr float kGrowSeconds = 0.25f;
constexpr float kFadeSeconds = 0.1f;

}  // namespace

void PopIn::Describe(Fields& fields) {
    fields.Value("fromScale", _fromScale);
}

void PopIn::OnActiveChanged() {
    _showTime = Time::Current().unscaledElapsed;
}

float PopIn::Age() const {
    return static_cast<float>(Time::Current().unscaledElapsed - _showTime);
}

float PopIn::drawnScale() const {
    if (Age() >= kGrowSeconds) return 1;
    // OutBack runs a little past 1 before it settles, which makes the spring. At age 0 this is
    // just _fromScale.
    return _fromScale + (1 - _fromScale) * Eased(Ease::OutBack, Age() / kGrowSeconds);
}

float PopIn::opacity() const {
    return Clamp01(Age() / kFadeSeconds);
}

}  // namespace ostrela
