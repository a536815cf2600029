#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/scene/ref.h"

namespace ostrela {

// A picture to draw with: an SVG resource, which is rasterised only when it is drawn and at the scale it is drawn at,
// or pixels given by code. Texture coordinates run from (0, 0) at its top left to (1, 1) at its bottom right.
class Texture : public Object {
public:
    struct Patch {
        Bitmap bitmap;
        // Counted from the top left.
        PixelSize corner;
    };

    static std::shared_ptr<Texture> Read(const std::string& path);

    Texture() = default;
    explicit Texture(Bitmap bitmap) : _size(bitmap.size), _bitmap(std::move(bitmap)) {}
    // Transparent and without pixels of its own, to be pasted on.
    explicit Texture(PixelSize size) : _size(size) {}
    // Covers some of the pixels that were given. Only for a texture that is drawn without smaller copies.
    void Paste(Patch patch) { _patches.push_back(std::move(patch)); }

    // The resource path; empty for pixels given by code.
    const std::string& path() const { return _path; }
    // In the SVG's own units, or in pixels.
    Vec2 size() const { return _size; }
    // The left, top, right and bottom borders that keep their size when it is stretched; all 0 when it has none.
    Vec4 slice() const { return _slice; }

    bool isScalable() const { return !_svg.empty(); }
    // A scalable texture at that many pixels; any other as it was given.
    Bitmap Rasterise(PixelSize pixels) const;
    // What has been pasted over them, oldest first.
    const std::vector<Patch>& patches() const { return _patches; }

private:
    std::string _path;
    std::string _svg;
    Vec2 _size{0};
    Vec4 _slice{0};
    Bitmap _bitmap;
    std::vector<Patch> _patches;
};

}  // namespace ostrela
