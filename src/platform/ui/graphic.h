#pragma once

#include "platform/animation/tintable.h"
#include "platform/ui/rect.h"

namespace ostrela {

class Painter;

// Something drawn in a Rect. It is shown in its colour times its tint; fades move the tint and leave the colour alone,
// so a faded-out graphic comes back with FadeAlpha(1, 0).
class Graphic : public Widget, public Tintable {
public:
    enum class Timing { GameTime, RealTime };

    Color color() const override { return _color; }
    void SetColor(Color color) override { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    Color tint() const;
    // A fade starts from the present tint, replaces the one under way, and goes on while the node is hidden.
    void FadeColor(Color tint, float seconds, Timing timing = Timing::GameTime);
    void FadeAlpha(float alpha, float seconds, Timing timing = Timing::GameTime);

    virtual float preferredWidth() const = 0;

    void Draw(DrawList& list) override;
    void Describe(Fields& fields) override;

private:
    virtual void Paint(Painter& painter, Color color) = 0;
    double Now() const;

    Color _color;
    Color _fadeFrom;
    Color _fadeTo;
    double _fadeStart = 0;
    float _fadeSeconds = 0;
    Timing _timing = Timing::GameTime;
};

}  // namespace ostrela
