/*
 * Works out a fade's tint from the clock whenever it is asked for, so a fade needs no step per
 * frame.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/fields.h"
#include "platform/scene/time.h"
#include "platform/ui/painter.h"

namespace ostrela {

void Graphic::Describe(Fields& fields) {
    fields.Value("color", _color);
}

void Graphic::Draw(DrawList& list) {
    const Color shown = _color * tint();
    if (shown.a <= 0) return;
    Painter painter(list, node());
    Paint(painter, shown);
}

double Graphic::Now() const {
    return _timing == Timing::GameTime ? Time::Current().elapsed : Time::Current().unscaledElapsed;
}

Color Graphic::tint() const {
    const auto passed = static_cast<float>(Now() - _fadeStart);
    // A fade of 0 seconds ends here before the division.
    return passed >= _fadeSeconds ? _fadeTo : Lerp(_fadeFrom, _fadeTo, passed / _fadeSeconds);
}

void Graphic::FadeColor(Color tint, float seconds, Timing timing) {
    // Must come first, as tint() still reads the old fade and its clock. Likewise Now() depends on
    // the new _timing.
    _fadeFrom = this->tint();
    _fadeTo = tint;
    _fadeSeconds = seconds;
    _timing = timing;
    _fadeStart = Now();
}

void Graphic::FadeAlpha(float alpha, float seconds, Timing timing) {
    // Builds on the target, not the present tint, so a colour fade under way still reaches its
    // colour.
    FadeColor(_fadeTo.WithAlpha(alpha), seconds, timing);
}

}  // namespace ostrela
