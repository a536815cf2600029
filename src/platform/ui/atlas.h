#pragma once

#include <list>
#include <map>
#include <string>
#include <tuple>

#include "platform/render/texture.h"
#include "platform/ui/box.h"
#include "platform/ui/typesetter.h"

namespace ostrela {

// Packs the sprites and glyphs that are drawn into one large texture, at the size they are drawn at, so that a whole
// screen is a few draw calls.
class Atlas {
public:
    static constexpr int kLargestPicture = 640;

    struct Region {
        // Null for a glyph without ink.
        const Texture* texture = nullptr;
        // `low` is the picture's bottom left corner.
        Box uv;
        // A glyph's extent in pixels from its origin.
        Box pixels;
    };

    explicit Atlas(const Typesetter& typesetter) : _typesetter(typesetter) {}

    const Region& White();
    const Region& SpriteAt(const Texture& sprite, PixelSize pixels);
    const Region& GlyphAt(const Glyph& glyph, const GlyphStyle& style);
    // Starts afresh once the first page has run over. Only between frames, as it ends every Region.
    void Tidy();

private:
    struct Shelf {
        PixelSize next;
        int height;
    };

    Region Add(const Bitmap& picture);
    PixelSize FindRoom(PixelSize size);

    const Typesetter& _typesetter;
    std::list<Texture> _pages;
    // Those of the last page, from the top down.
    std::vector<Shelf> _shelves;
    // How many pages one frame has needed, below which starting afresh gains nothing.
    size_t _pageBudget = 1;
    bool _wasJustEmptied = false;
    Region _white;
    std::map<std::tuple<int, int, std::string>, Region, std::less<>> _sprites;
    std::map<std::pair<Glyph, GlyphStyle>, Region> _glyphs;
};

}  // namespace ostrela
