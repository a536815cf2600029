#pragma once

#include "platform/base/math.h"

namespace ostrela {

// A rectangle of the window, in pixels from its bottom left corner.
struct PixelRect {
    PixelSize origin{0};
    PixelSize size{0};

    bool operator==(const PixelRect&) const = default;
};

// Where the picture is in the window. The portrait canvas is always wholly in view; a window of another shape shows a
// little more beside or above it, and black bars beyond that.
namespace Screen {

inline constexpr Vec2 kCanvasSize{640, 1136};

// The part of the window that the cameras draw.
PixelRect Picture();
// The picture's size in canvas units, which is kCanvasSize on one axis and at least that on the other.
Vec2 VisibleSize();
float PixelsPerUnit();

}  // namespace Screen
}  // namespace ostrela
