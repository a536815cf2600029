/*
 * Turns a text into placed glyphs with Pango and draws single glyphs into bitmaps with Cairo. Lay
 * gives the text to the Shaper once, then shapes it at smaller and smaller sizes until it fits.
 * The glyphs it returns name their face by an index into the Shaper's list, which Draw looks up
 * again, so Draw needs a Lay that has created the Shaper.
 */
#include "platform/ui/typesetter.h"

#include <algorithm>
#include <cmath>

#include <pango/pangocairo.h>

#include "platform/base/fault.h"
#include "platform/scene/fields.h"
#include "platform/scene/xml.h"

namespace ostrela {
namespace {

// Every text is shaped unhinted at this one size and then scaled, so each face is loaded once.
constexpr int kShapingSize = 64;
// Dividing a size by this turns Pango's units into those of the size.
constexpr float kPangoUnitsPerEm = kShapingSize * PANGO_SCALE;
// From the top of a line to its baseline, in ems: capitals and digits then stand in the middle of the line.
constexpr float kAscent = 0.83f;
// What rounding may add to a text that fits exactly.
constexpr float kTolerance = 0.01f;

bool Fits(Vec2 extent, Vec2 room) {
    return extent.x <= room.x + kTolerance && extent.y <= room.y + kTolerance;
}

}  // namespace

// Holds one Pango layout that is used for every text in turn. Begin must come before Shape, which
// may then be called again at other sizes without setting the text anew.
class Typesetter::Shaper {
public:
    Shaper() {
        cairo_font_options_t* options = cairo_font_options_create();
        // Hinting would fit shapes and advances to the pixels of the shaping size, and scaling
        // would carry that rounding into every other size.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(_context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(_context, false);
    }
    ~Shaper() {
        // Gives back the references taken in Keep.
        for (PangoFont* face : _faces) g_object_unref(face);
        g_object_unref(_layout);
        g_object_unref(_context);
    }
    // A copy would release the same Pango objects a second time.
    Shaper(const Shaper&) = delete;
    Shaper& operator=(const Shaper&) = delete;

    void Begin(std::string_view text, const Font& font, const std::string& language) {
        pango_context_set_language(_context, pango_language_from_string(language.c_str()));
        PangoFontDescription* description = pango_font_description_new();
        pango_font_description_set_family(description, font.faces.c_str());
        pango_font_description_set_weight(description, PANGO_WEIGHT_BOLD);
        // An absolute size does not depend on the font map's resolution, which kPangoUnitsPerEm
        // relies on.
        pango_font_description_set_absolute_size(description, kShapingSize * PANGO_SCALE);
        pango_layout_set_font_description(_layout, description);
        pango_font_description_free(description);

        // Pango expects valid UTF-8, so broken bytes are replaced first. The result is a new
        // string that ends in a zero, hence the length of -1 below, and it must be freed here.
        char* valid = g_utf8_make_valid(text.data(), std::ssize(text));
        pango_layout_set_text(_layout, valid, -1);
        g_free(valid);
        _lineHeight = font.lineHeight;
    }

    // Without a width, lines break only where the text says so.
    TextLayout Shape(float size, std::optional<float> width = {}, PangoWrapMode wrap = PANGO_WRAP_WORD) {
        const float scale = size / kPangoUnitsPerEm;
        // The text stays at the shaping size and the width is converted instead: 200 at size 32
        // becomes 200 * 2048 = 409600 Pango units. Negative widths are raised to 0, because Pango
        // takes -1 as no width at all.
        pango_layout_set_width(_layout, width ? static_cast<int>(std::max(*width, 0.0f) / scale) : -1);
        pango_layout_set_wrap(_layout, wrap);

        TextLayout result;
        float top = 0;
        for (GSList* item = pango_layout_get_lines_readonly(_layout); item; item = item->next) {
            TextLayout::Line line = ReadLine(*static_cast<PangoLayoutLine*>(item->data), scale);
            // Y points up from the top of the text, so baselines are negative. At size 100 and a
            // line height of 1.2 they are -83 and -203.
            line.baseline = -top - size * kAscent;
            // The last line counts with its bare size and not its line height, so those two lines
            // are 220 high.
            result.extent = {std::max(result.extent.x, line.width), top + size};
            result.lines.push_back(std::move(line));
            top += size * _lineHeight;
        }
        result.outcome = {size, static_cast<int>(result.lines.size()), pango_layout_get_unknown_glyphs_count(_layout)};
        return result;
    }

    PangoFont* face(int index) const { return _faces[index]; }

private:
    TextLayout::Line ReadLine(const PangoLayoutLine& source, float scale) {
        TextLayout::Line line;
        for (GSList* item = source.runs; item; item = item->next) {
            const auto& run = *static_cast<PangoGlyphItem*>(item->data);
            // A run without a font has no glyphs to draw.
            if (!run.item->analysis.font) continue;
            const int face = Keep(run.item->analysis.font);
            for (const PangoGlyphInfo& info : std::span(run.glyphs->glyphs, run.glyphs->num_glyphs)) {
                // Pango's y points down.
                const Vec2 offset = Vec2(info.geometry.x_offset, -info.geometry.y_offset) * scale;
                // An empty glyph is not stored, but its width below still moves on what follows
                // it.
                if (info.glyph != PANGO_GLYPH_EMPTY) {
                    line.glyphs.push_back({{face, info.glyph}, offset + Vec2(line.width, 0)});
                }
                line.width += static_cast<float>(info.geometry.width) * scale;
            }
        }
        return line;
    }

    // Returns the face's index, adding it at the end when it is new, so that indices given out
    // earlier stay right. The reference keeps the face alive after the layout has gone on to
    // another text.
    int Keep(PangoFont* face) {
        auto known = std::ranges::find(_faces, face);
        if (known == _faces.end()) known = _faces.insert(known, g_object_ref(face));
        return static_cast<int>(known - _faces.begin());
    }

    PangoContext* _context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Built from _context, which therefore has to be declared first.
    PangoLayout* _layout = pango_layout_new(_context);
    std::vector<PangoFont*> _faces;
    float _lineHeight = 1;
};

// These stand here and not in the class because destroying a Shaper needs its full definition.
Typesetter::Typesetter() = default;
Typesetter::~Typesetter() = default;

const Typesetter::Font& Typesetter::FontAt(std::string_view path) {
    // The table is read when a font is first asked for.
    if (_fonts.empty()) {
        Fields::Read(ReadXml("Fonts", "Fonts"), [this](Fields& table) {
            std::string fallBack;
            table.Required("fallBack", fallBack);
            table.Each("Font", [&](Fields& fields) {
                std::string fontPath;
                fields.Required("path", fontPath);
                Font& font = _fonts[fontPath];
                fields.Required("face", font.faces);
                fields.Value("lineHeight", font.lineHeight);
                // Pango takes a list of families with commas between them and turns to the later
                // ones for letters the first lacks.
                font.faces += "," + fallBack;
            });
        });
    }
    const auto found = _fonts.find(path);
    if (found == _fonts.end()) throw Fault("Fonts.xml lists no font \"{}\"", path);
    return found->second;
}

TextLayout Typesetter::Lay(const Request& request) {
    // Returns before the font is looked up, with no lines and the size that was asked for.
    if (request.text.empty()) return {.lines = {}, .outcome = {.size = request.size}};
    if (!_shaper) _shaper = std::make_unique<Shaper>();
    _shaper->Begin(request.text, FontAt(request.font), _language);

    const bool wraps = request.fit == Text::Fit::Wrap;
    const std::optional<float> width = wraps ? std::optional(request.room.x) : std::nullopt;
    float size = request.size;
    TextLayout layout = _shaper->Shape(size, width);
    // Leaves before the checks below, so overflows stays false.
    if (request.fit == Text::Fit::Overflow) return layout;

    // Each pass takes off at least 1 or lands on the smallest size, so the loop ends.
    while (!Fits(layout.extent, request.room) && size > request.smallestSize) {
        // Whole sizes keep the number of glyph pictures small.
        const Vec2 ratio = request.room / glm::max(layout.extent, Vec2(1));
        // On one line the extent follows the size, so the ratio leads close to the goal at once:
        // size 40 with a width of 300 in a room of 200 gives 26. Wrapped lines break anew at each
        // size, so there it goes down one by one.
        const float wanted = wraps ? size - 1 : std::floor(size * std::min({ratio.x, ratio.y, 1.0f}));
        size = std::max(std::min(wanted, size - 1), request.smallestSize);
        layout = _shaper->Shape(size, width);
    }
    // Breaking inside words is the last resort, tried only once the smallest size has failed with
    // whole words.
    if (wraps && !Fits(layout.extent, request.room)) layout = _shaper->Shape(size, width, PANGO_WRAP_WORD_CHAR);
    layout.outcome.overflows = !Fits(layout.extent, request.room);
    return layout;
}

// Draws one glyph in white, with its outline if it has one. The offset returned with the bitmap is
// that of its lower left corner from the glyph's origin, with y pointing up.
GlyphPicture Typesetter::Draw(Glyph glyph, const GlyphStyle& style) const {
    PangoFont* face = _shaper->face(glyph.face);
    PangoRectangle ink;
    pango_font_get_glyph_extents(face, glyph.index, &ink, nullptr);
    if (ink.width <= 0 || ink.height <= 0) return {};

    // Cairo's y points down.
    const float inkScale = style.size / kPangoUnitsPerEm;
    // Leaves room for the outline and a pixel for soft edges, and below one more for the shift.
    // Ink from 1.3 to 9.6 with an outline of 2 gives -2 to 14.
    const Vec2 low = glm::floor(Vec2(ink.x, ink.y) * inkScale - (style.outline + 1));
    const Vec2 high = glm::ceil(Vec2(ink.x + ink.width, ink.y + ink.height) * inkScale + (style.outline + 2));
    Bitmap bitmap(PixelSize(high - low));
    // Cairo paints straight into the bitmap's pixels, so the surface must be gone before the
    // bitmap is moved out.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.size.x, bitmap.size.y, bitmap.size.x * sizeof(uint32_t));
    cairo_t* cairo = cairo_create(surface);

    PangoGlyphInfo info{.glyph = glyph.index, .geometry = {}, .attr = {}};
    PangoGlyphString string{.num_glyphs = 1, .glyphs = &info, .log_clusters = nullptr, .space = 1};
    const auto scale = static_cast<double>(style.size / kShapingSize);
    // The outline is traced at the shaping size, at which the face is loaded already, and scaled afterwards.
    pango_cairo_glyph_string_path(cairo, face, &string);
    // The copy holds the coordinates from before any scaling, so appending it after cairo_scale
    // scales the outline. Without cairo_new_path the unscaled path would be drawn as well.
    cairo_path_t* path = cairo_copy_path(cairo);
    cairo_new_path(cairo);
    // Comes before the scaling, so that the shift and the corner count in pixels.
    cairo_translate(cairo, static_cast<double>(style.shift - low.x), static_cast<double>(-low.y));
    cairo_scale(cairo, scale, scale);
    cairo_append_path(cairo, path);
    cairo_path_destroy(path);

    cairo_set_source_rgb(cairo, 1, 1, 1);
    // Keeps the path for the stroke that follows.
    cairo_fill_preserve(cairo);
    // Half of a stroke falls inside the shape, hence the doubling, and Cairo scales line widths
    // too, hence the division. An outline of 3 at a scale of 0.5 gives 12, drawn 6 wide with 3
    // outside. A width of 0 strokes nothing.
    cairo_set_line_width(cairo, static_cast<double>(style.outline * 2) / scale);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return {std::move(bitmap), {low.x, -high.y}};
}

}  // namespace ostrela
