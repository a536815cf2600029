#pragma once

#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace ostrela {

// A sprite stretched over its Rect, or without one a rectangle of plain colour.
class Image final : public Graphic {
public:
    // The side from which a partly filled image grows. Clockwise sweeps round from the top.
    enum class Fill { Left, Right, Bottom, Top, Clockwise };
    // Inside and Cover keep the sprite's shape: all of it within the Rect, or all of the Rect under it.
    enum class Fit { Stretch, Inside, Cover };

    const SpritePtr& sprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    void SetSprite(std::string_view path);
    // Gives the Rect the sprite's own size.
    void SetNativeSize();
    float preferredWidth() const override;

    // From 0 to 1; other values are clamped.
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    void Describe(Fields& fields) override;

private:
    void Paint(Painter& painter, Color color) override;
    const Sprite* SpriteFor(Button::Look look);
    Box ShownBox() const;

    SpritePtr _sprite;
    float _fillAmount = 1;
    Fill _fill = Fill::Left;
    Fit _fit = Fit::Stretch;

    // The sprite for the look that the node's Button last had, other than its normal one.
    std::string _variantPath;
    SpritePtr _variant;
};

}  // namespace ostrela
