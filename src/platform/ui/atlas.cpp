/*
 * Makes each picture on first request, pastes it onto the last page and hands out the remembered
 * region from then on. Rows of similar height, the shelves, fill a page from the top down. Regions
 * point into the pages, so Tidy drops both together.
 */
#include "platform/ui/atlas.h"

#include <algorithm>
#include <utility>

namespace ostrela {
namespace {

constexpr int kPageSize = 2048;
constexpr int kGap = 1;
// Shelves come in multiples of this height, so that pictures of about one height share them.
constexpr int kShelfStep = 8;

// Filtering at the very edge would blend in the neighbours.
Atlas::Region WithoutRim(Atlas::Region region) {
    // `low` is the bottom left corner and v grows downwards, so moving inwards from it lowers v:
    // hence the minus.
    const Vec2 halfPixel = Vec2(0.5f, -0.5f) / static_cast<float>(kPageSize);
    region.uv = {region.uv.low + halfPixel, region.uv.high - halfPixel};
    return region;
}

}  // namespace

const Atlas::Region& Atlas::White() {
    if (!_white.texture) {
        Bitmap picture(PixelSize(2));
        std::ranges::fill(picture.pixels, 0xffffffff);
        _white = WithoutRim(Add(picture));
    }
    return _white;
}

const Atlas::Region& Atlas::SpriteAt(const Texture& sprite, PixelSize pixels) {
    const auto key = std::tie(pixels.x, pixels.y, sprite.path());
    const auto found = _sprites.find(key);
    if (found != _sprites.end()) return found->second;
    // The right side runs first, so a Rasterise that throws leaves no empty entry behind.
    return _sprites[key] = WithoutRim(Add(sprite.Rasterise(pixels)));
}

const Atlas::Region& Atlas::GlyphAt(const Glyph& glyph, const GlyphStyle& style) {
    const auto [entry, isNew] = _glyphs.try_emplace({glyph, style});
    Region& region = entry->second;
    if (!isNew) return region;
    const GlyphPicture picture = _typesetter.Draw(glyph, style);
    // The entry stays in the map with its null texture, so a glyph without pixels is not drawn
    // again.
    if (picture.bitmap.pixels.empty()) return region;
    region = Add(picture.bitmap);
    region.pixels = {picture.corner, picture.corner + Vec2(picture.bitmap.size)};
    return region;
}

void Atlas::Tidy() {
    // The frame after a fresh start shows how many pages are needed. If it fills 2, the budget
    // rises to 2 before the comparison; otherwise the atlas would be emptied again and again.
    if (std::exchange(_wasJustEmptied, false)) _pageBudget = std::max(_pageBudget, _pages.size());
    if (_pages.size() <= _pageBudget) return;
    _pages.clear();
    _shelves.clear();
    _white = {};
    _sprites.clear();
    _glyphs.clear();
    _wasJustEmptied = true;
}

Atlas::Region Atlas::Add(const Bitmap& picture) {
    const PixelSize corner = FindRoom(picture.size + kGap);
    Texture& page = _pages.back();
    page.Paste({picture, corner});
    const Vec2 topLeft = Vec2(corner) / page.size();
    const Vec2 bottomRight = Vec2(corner + picture.size) / page.size();
    return {&page, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, {}};
}

PixelSize Atlas::FindRoom(PixelSize size) {
    // Rounds up to the step: 21 becomes 24, and then shelves from 24 to 36 high will do.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& old) {
        return old.height >= height && old.height <= height * 3 / 2 && old.next.x + size.x <= kPageSize;
    });
    if (shelf == _shelves.end()) {
        // Without a shelf the top counts as the page's end, which forces a first page.
        int top = _shelves.empty() ? kPageSize : _shelves.back().next.y + _shelves.back().height;
        if (top + height > kPageSize) {
            _pages.emplace_back(PixelSize(kPageSize));
            _shelves.clear();
            top = 0;
        }
        shelf = _shelves.insert(_shelves.end(), {{0, top}, height});
    }
    return std::exchange(shelf->next, shelf->next + PixelSize(size.x, 0));
}

}  // namespace ostrela
