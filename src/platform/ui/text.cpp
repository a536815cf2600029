/*
 * Keeps a text with its style, has it laid out on demand and paints the glyphs from the atlas. The
 * setters only drop the cached layout; Layout() makes a new one when it is next measured or
 * painted. Painting goes over the same layout up to three times, for the shadow, the outline and
 * the letters.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/scene/fields.h"
#include "platform/ui/interface.h"
#include "platform/ui/painter.h"

namespace ostrela {
namespace {

// Glyphs are drawn at this many places within a pixel, which keeps the spacing of small text even.
constexpr float kPlacesPerPixel = 3;
// In pixels to the em. Above the first a glyph needs only one place; above the second it is enlarged instead.
constexpr float kSmallGlyph = 36;
constexpr float kLargestGlyph = 256;

template <class Alignment>
float ShareBefore(Alignment alignment) {
    // Relies on the order of both enums: the first value leaves 0 of the free space before the
    // text, the second half and the third all of it.
    return static_cast<float>(Index(alignment)) / 2;
}

}  // namespace

void Text::SetLanguage(std::string_view tag) {
    Engine::Get().interface().typesetter.SetLanguage(tag);
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Value("text", _text);
    fields.Value("font", _font);
    fields.Value("size", _size);
    fields.Value("smallestSize", _smallestSize);
    fields.Value("align", _align);
    fields.Value("verticalAlign", _verticalAlign);
    fields.Value("fit", _fit);
    fields.Value("outline", _outline);
    fields.Value("outlineColor", _outlineColor);
    fields.Value("shadow", _shadow);
}

void Text::SetText(std::string_view text) {
    // Compared before the assignment, so that setting the same text again keeps the layout.
    if (text != _text) _layout.reset();
    _text = text;
}

void Text::SetFont(std::string_view path) {
    if (path != _font) _layout.reset();
    _font = path;
}

void Text::SetSize(float size) {
    if (size != _size) _layout.reset();
    _size = size;
}

float Text::preferredWidth() const {
    return Layout().extent.x;
}

Text::Outcome Text::outcome() const {
    return Layout().outcome;
}

const TextLayout& Text::Layout() const {
    const Vec2 room = rect().size();
    // The Rect does not report a change of size, so the room of the last layout is compared here.
    if (!_layout || room != _layoutRoom) {
        const Typesetter::Request request{_text, _font, _size, _smallestSize.value_or(_size / 2), _fit, room};
        _layout = std::make_shared<TextLayout>(Engine::Get().interface().typesetter.Lay(request));
        _layoutRoom = room;
    }
    return *_layout;
}

void Text::Paint(Painter& painter, Color color) {
    if (_text.empty()) return;
    // Glyphs may be drawn outside the Rect, so the test for visibility is widened: by the whole
    // width for a text that may run over, else by one font size.
    const float overhang = _fit == Fit::Overflow ? preferredWidth() : _size;
    if (!painter.Sees(rect().box().Grown(overhang))) return;

    painter.SnapToPixels();
    // The dark layers overlap and show through the letters, so they fade faster.
    const Color dark = _outlineColor.WithAlpha(_outlineColor.a * color.a * color.a * color.a);
    // Painted from the back to the front. The shadow is given the outline's width too, so it
    // matches the outlined letters.
    if (_shadow > 0) PaintGlyphs(painter, dark, _outline, _shadow);
    if (_outline > 0) PaintGlyphs(painter, dark, _outline, 0);
    PaintGlyphs(painter, color, 0, 0);
}

void Text::PaintGlyphs(Painter& painter, Color color, float outline, float drop) const {
    Atlas& atlas = Engine::Get().interface().atlas;
    const TextLayout& layout = Layout();
    const Box box = rect().box();
    // Caps the glyph's size in pixels. A size of 100 at a density of 4 would need 400, so the
    // density becomes 2.56; dividing by that same density below enlarges the picture to its full
    // size.
    const float density = std::min(painter.density(), kLargestGlyph / layout.outcome.size);
    const float size = layout.outcome.size * density;
    // Outline and shadow are given for the size that was set, and this shrinks them along with the
    // text. A size of 40 laid out at 20, at a density of 2, makes it 1.
    const float shrunk = size / _size;
    const float places = size <= kSmallGlyph ? kPlacesPerPixel : 1;
    const float top = box.high.y - (box.size().y - layout.extent.y) * ShareBefore(_verticalAlign);

    for (const TextLayout::Line& line : layout.lines) {
        const Vec2 start{box.low.x + (box.size().x - line.width) * ShareBefore(_align), top + line.baseline};
        for (const TextLayout::Placed& placed : line.glyphs) {
            const Vec2 exact = (start + placed.position) * density;
            // With three places, 10.4 becomes 31 / 3 = 10.33: whole pixel 10 and a shift of a
            // third.
            const float x = std::round(exact.x * places) / places;
            const Vec2 pixel{std::floor(x), std::round(exact.y) - std::round(drop * shrunk)};
            // Rounded once more, as the subtraction leaves small errors that would make equal
            // places ask the atlas for different glyph pictures.
            const float shift = std::round((x - pixel.x) * places) / places;
            const Atlas::Region& region = atlas.GlyphAt(placed.glyph, {size, outline * shrunk, shift});
            if (!region.texture) continue;
            painter.SetTexture(region.texture);
            painter.Quad({(pixel + region.pixels.low) / density, (pixel + region.pixels.high) / density}, region.uv,
                         color);
        }
    }
}

}  // namespace ostrela
