#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/graphic.h"

namespace ostrela {

struct TextLayout;

// Plain text in a Rect. It is laid out only when it is measured or drawn, so setting it costs next to nothing.
class Text final : public Graphic {
public:
    enum class Align { Left, Centre, Right };
    enum class VerticalAlign { Top, Middle, Bottom };
    // What happens to a text too large for its Rect: it shrinks on one line, it wraps and then shrinks, or it runs
    // over.
    enum class Fit { Shrink, Wrap, Overflow };

    // How the text came out.
    struct Outcome {
        float size = 0;
        int lineCount = 0;
        int missingGlyphCount = 0;
        // Even at its smallest size. Never said of a text that is meant to run over.
        bool overflows = false;
    };

    // A tag such as "ja" or "zh-TW", which decides the regional forms of letters in the texts set from now on.
    static void SetLanguage(std::string_view tag);

    const std::string& text() const { return _text; }
    void SetText(std::string_view text);
    // A font's resource path, as listed in assets/Fonts.xml.
    const std::string& font() const { return _font; }
    void SetFont(std::string_view path);
    float size() const { return _size; }
    void SetSize(float size);

    // The width of its longest line as it is drawn, which is less than its Rect's once it has wrapped or shrunk.
    float preferredWidth() const override;
    Outcome outcome() const;

    void Describe(Fields& fields) override;

private:
    void Paint(Painter& painter, Color color) override;
    void PaintGlyphs(Painter& painter, Color color, float outline, float drop) const;
    const TextLayout& Layout() const;

    std::string _text;
    std::string _font = "UI/Font/Display";
    float _size = 24;
    std::optional<float> _smallestSize;
    Align _align = Align::Centre;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
    Fit _fit = Fit::Shrink;
    float _outline = 0;
    Color _outlineColor = kBlack;
    float _shadow = 0;

    mutable std::shared_ptr<const TextLayout> _layout;
    mutable Vec2 _layoutRoom{0};
};

}  // namespace ostrela
