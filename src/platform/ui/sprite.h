#pragma once

#include <memory>
#include <string>

#include "platform/base/math.h"

namespace ostrela {

// A picture for the interface: an SVG resource, which is turned into pixels only once it is drawn, and as finely as it
// is shown. The root element's `data-slice` gives the borders that keep their size when the picture is stretched.
class Sprite {
public:
    static std::shared_ptr<Sprite> Read(const std::string& path);

    const std::string& path() const { return _path; }
    // In canvas units.
    Vec2 size() const { return _size; }
    // Left, top, right, bottom.
    Vec4 slice() const { return _slice; }

private:
    std::string _path;
    Vec2 _size{0};
    Vec4 _slice{0};
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace ostrela
