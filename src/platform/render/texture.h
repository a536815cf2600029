#pragma once

#include <memory>
#include <string>

#include "platform/render/bitmap.h"
#include "platform/scene/ref.h"

namespace ostrela {

// A picture to draw with: an SVG resource, which is rasterised only when it is drawn and at the scale it is drawn at,
// or pixels given by code. Texture coordinates run from (0, 0) at its top left to (1, 1) at its bottom right.
class Texture : public Object {
public:
    static std::shared_ptr<Texture> Read(const std::string& path);

    Texture() = default;
    explicit Texture(Bitmap bitmap) { SetPixels(std::move(bitmap)); }
    void SetPixels(Bitmap bitmap);
    // Overwrites some of the pixels that were given; `corner` counts from the top left.
    void Paste(const Bitmap& patch, PixelSize corner);

    // The resource path; empty for pixels given by code.
    const std::string& path() const { return _path; }
    // In the SVG's own units, or in pixels.
    Vec2 size() const { return _size; }
    // The left, top, right and bottom borders that keep their size when it is stretched; all 0 when it has none.
    Vec4 slice() const { return _slice; }

    bool isScalable() const { return !_svg.empty(); }
    // A scalable texture at that many pixels; any other as it was given.
    Bitmap Rasterise(PixelSize pixels) const;
    // Changes whenever the pixels do.
    uint32_t version() const { return _version; }

private:
    std::string _path;
    std::string _svg;
    Bitmap _bitmap;
    Vec2 _size{0};
    Vec4 _slice{0};
    uint32_t _version = 0;
};

}  // namespace ostrela
