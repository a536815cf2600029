#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/ui/text.h"

namespace ostrela {

// One shape of one of the typesetter's faces.
struct Glyph {
    int face = 0;
    uint32_t index = 0;

    auto operator<=>(const Glyph&) const = default;  // NOLINT(modernize-use-nullptr): misread in a defaulted comparison
};

// How a glyph is drawn, in pixels.
struct GlyphStyle {
    float size = 0;
    // By how much it is thickened all round.
    float outline = 0;
    // The part of a pixel by which it is moved to the right.
    float shift = 0;

    auto operator<=>(const GlyphStyle&) const =
        default;  // NOLINT(modernize-use-nullptr): misread in a defaulted comparison
};

// A glyph in white.
struct GlyphPicture {
    Bitmap bitmap;
    // The bitmap's bottom left corner, from the glyph's origin.
    Vec2 corner{0};
};

// A text as lines of glyphs, in canvas units.
struct TextLayout {
    struct Placed {
        Glyph glyph;
        // From the start of its line's baseline.
        Vec2 position;
    };
    struct Line {
        std::vector<Placed> glyphs;
        float width = 0;
        // From the top of the text, so negative.
        float baseline = 0;
    };

    std::vector<Line> lines;
    Vec2 extent{0};
    Text::Outcome outcome;
};

// Shapes, wraps and shrinks texts, and draws their glyphs. Measures do not depend on the window's resolution.
class Typesetter {
public:
    struct Request {
        std::string_view text;
        std::string_view font;
        float size;
        float smallestSize;
        Text::Fit fit;
        Vec2 room;
    };

    Typesetter();
    ~Typesetter();

    void SetLanguage(std::string_view tag) { _language = tag; }
    TextLayout Lay(const Request& request);
    GlyphPicture Draw(Glyph glyph, const GlyphStyle& style) const;

private:
    struct Font {
        std::string faces;
        float lineHeight = 1.2f;
    };
    class Shaper;

    const Font& FontAt(std::string_view path);

    std::map<std::string, Font, std::less<>> _fonts;
    std::string _language = "en";
    // Made on first use: finding the system's fonts takes a while.
    std::unique_ptr<Shaper> _shaper;
};

}  // namespace ostrela
