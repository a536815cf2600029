/*
 * Draws a sprite, or plain white tinted by the colour, as one quad, nine slices or a clockwise
 * sweep. Paint finds the box to fill, lets the node's Button pick a variant of the sprite, and has
 * ChooseTexture set the painter's texture before any shape is added. The texture coordinates it
 * returns run from bottom left to top right like a Box, so the same fractions cut both the box and
 * the picture.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/render/screen.h"
#include "platform/scene/fields.h"
#include "platform/ui/interface.h"
#include "platform/ui/painter.h"

namespace ostrela {
namespace {

// Left, top, right and bottom borders as two corners' worth.
struct Borders {
    Vec2 low;
    Vec2 high;

    // A slice of (4, 6, 8, 10) gives low (4, 10) and high (8, 6).
    explicit Borders(Vec4 slice) : low(slice[0], slice[3]), high(slice[2], slice[1]) {}
    Vec2 sum() const { return low + high; }
};

// The part of the unit square that a fill covers.
Box FilledPart(Image::Fill fill, float amount) {
    switch (fill) {
        case Image::Fill::Right: return {{1 - amount, 0}, {1, 1}};
        case Image::Fill::Bottom: return {{0, 0}, {1, amount}};
        case Image::Fill::Top: return {{0, 1 - amount}, {1, 1}};
        // Also reached for Clockwise, whose sweep does not use the part.
        default: return {{0, 0}, {amount, 1}};
    }
}

Box PartOf(const Box& whole, const Box& part) {
    return {whole.At(part.low), whole.At(part.high)};
}

// How much larger than its own size a sprite's details are shown. Borders keep their size unless they do not fit, or
// the sprite is sliced along one axis only and follows the other.
Vec2 DetailScale(const Sprite& sprite, Vec2 size) {
    const Vec2 borders = Borders(sprite.slice()).sum();
    const Vec2 stretch = size / sprite.size();
    if (borders == Vec2(0)) return stretch;
    if (borders.x == 0) return Vec2(stretch.x);
    if (borders.y == 0) return Vec2(stretch.y);
    // Borders adding up to (40, 20) in a size of (20, 30) give min(1, 0.5, 1.5), so they are shown
    // at half size.
    return Vec2(std::min({1.0f, size.x / borders.x, size.y / borders.y}));
}

// In quarter octaves, so that a Rect which grows smoothly needs few pictures.
float Stepped(float scale) {
    constexpr float kStepsPerOctave = 4;
    constexpr float kLargest = 4;
    // Rounds up, so a picture is not enlarged below the cap: 1.1 becomes about 1.19. The 0.01
    // keeps a scale of 1 with a rounding error from going up a step.
    return std::min(std::exp2(std::ceil(std::log2(scale) * kStepsPerOctave - 0.01f) / kStepsPerOctave), kLargest);
}

// Returns the sprite's texture coordinates.
Box ChooseTexture(Painter& painter, const Sprite* sprite, Vec2 size) {
    Atlas& atlas = Engine::Get().interface().atlas;
    const auto use = [&painter](const Atlas::Region& region) {
        painter.SetTexture(region.texture);
        return region.uv;
    };
    if (!sprite) return use(atlas.White());

    const Vec2 detail = DetailScale(*sprite, size);
    const Vec2 density = Vec2(Stepped(detail.x), Stepped(detail.y)) * painter.density();
    const PixelSize pixels(glm::ceil(sprite->size() * density));
    if (painter.isOnScreen() && sprite->isScalable() && std::max(pixels.x, pixels.y) <= Atlas::kLargestPicture) {
        return use(atlas.SpriteAt(*sprite, pixels));
    }
    // Too large, not scalable or off the screen: the sprite's own texture is used whole. The
    // density is divided back into a scale that no longer depends on the window's size.
    painter.SetTexture(sprite, painter.isOnScreen() ? std::max(density.x, density.y) / Screen::PixelsPerUnit() : 0);
    return {{0, 1}, {1, 0}};
}

void PaintSliced(Painter& painter, const Box& box, const Box& uv, Color color, const Sprite& sprite, Vec2 detail) {
    const Borders borders(sprite.slice());
    // The box may be only the filled part of the one that `detail` was chosen for. If it is 20
    // wide and the side borders add up to 40, they shrink to half and meet, and Quad drops the
    // empty middle. The 1 avoids a division by zero on an axis without borders.
    const Vec2 scale = glm::min(detail, box.size() / glm::max(borders.sum(), Vec2(1)));
    const Vec2 edges[] = {box.low, box.low + borders.low * scale, box.high - borders.high * scale, box.high};
    const Vec2 uvs[] = {uv.low, uv.At(borders.low / sprite.size()), uv.At(1.0f - borders.high / sprite.size()),
                        uv.high};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.Quad({{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                         {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, color);
        }
    }
}

void PaintSweep(Painter& painter, const Box& box, const Box& uv, Color color, float amount) {
    constexpr float kEighth = 0.125f;
    const auto rim = [](float turns) {
        const Vec2 direction{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
        // Pushes the direction out to the edge of the unit square: 0 turns give (0.5, 1), an
        // eighth gives the corner (1, 1).
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    // Steps of an eighth put a point on each corner passed, so every triangle's outer side lies
    // along a straight edge. An amount of 0.3 takes three: to 0.125, to 0.25 and to 0.3.
    for (float from = 0; from < amount; from += kEighth) {
        painter.Triangle(box, uv, color, {Vec2(0.5f), rim(from), rim(std::min(from + kEighth, amount))});
    }
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Value("sprite", _sprite);
    fields.Value("fillAmount", _fillAmount);
    fields.Value("fill", _fill);
    fields.Value("fit", _fit);
}

void Image::SetSprite(std::string_view path) {
    _sprite = Resources::Load<Sprite>(path);
}

void Image::SetNativeSize() {
    if (_sprite) rect().SetSize(_sprite->size());
}

float Image::preferredWidth() const {
    return _sprite ? _sprite->size().x : 0;
}

void Image::SetFillAmount(float amount) {
    // NaN, as from 0.0f / 0.0f, counts as empty.
    _fillAmount = std::isnan(amount) ? 0 : Clamp01(amount);
}

const Sprite* Image::SpriteFor(Button::Look look) {
    if (look == Button::Look::Normal || !_sprite) return _sprite.get();
    std::string path = _sprite->path() + std::string(EnumName(look));
    if (path != _variantPath) {
        // Without a variant the sprite itself is remembered, which spares a search in every frame
        // and tells Paint that there is none. The path is stored last, so a load that throws is
        // tried again.
        _variant = Resources::Exists(path + ".svg") ? Resources::Load<Sprite>(path) : _sprite;
        _variantPath = std::move(path);
    }
    return _variant.get();
}

Box Image::ShownBox() const {
    const Box box = rect().box();
    if (_fit == Fit::Stretch || !_sprite) return box;
    const Vec2 ratio = box.size() / _sprite->size();
    // For a sprite of 50 by 50 in a Rect of 200 by 100 the ratios are 4 and 2: Inside shows it at
    // 100 by 100, Cover at 200 by 200, beyond the Rect above and below.
    const float scale = _fit == Fit::Inside ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    const Vec2 half = _sprite->size() * (scale / 2);
    return {box.centre() - half, box.centre() + half};
}

void Image::Paint(Painter& painter, Color color) {
    const Box box = ShownBox();
    // Leaves before a variant is loaded or a picture goes into the atlas for something that is not
    // seen.
    if (box.isEmpty() || _fillAmount <= 0 || !painter.Sees(box)) return;

    const Button* button = node().TryGet<Button>();
    const Button::Look look = button ? button->look() : Button::Look::Normal;
    const Sprite* sprite = SpriteFor(look);
    // Grey stands in for a missing "Disabled" sprite; one that exists keeps its own colours.
    if (look == Button::Look::Disabled && sprite == _sprite.get()) color = color * kGrey;

    // Takes the whole box, not the filled part, so a moving bar does not ask for new pictures.
    const Box uv = ChooseTexture(painter, sprite, box.size());
    const Box part = FilledPart(_fill, _fillAmount);
    if (_fill == Fill::Clockwise) {
        PaintSweep(painter, box, uv, color, _fillAmount);
    } else if (sprite && sprite->slice() != Vec4(0)) {
        // A partly filled bar keeps both of its ends.
        PaintSliced(painter, PartOf(box, part), uv, color, *sprite, DetailScale(*sprite, box.size()));
    } else {
        // Cutting both alike uncovers the picture instead of squeezing it.
        painter.Quad(PartOf(box, part), PartOf(uv, part), color);
    }
}

}  // namespace ostrela
