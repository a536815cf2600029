#include "platform/render/screen.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace ostrela {
namespace {

// Width over height. In a wider or taller picture the cameras would see past the edges of the scenery.
constexpr float kWidestShape = 10.0f / 16;
constexpr float kTallestShape = 9.0f / 20;

}  // namespace

PixelRect Screen::Picture() {
    const PixelSize window = Engine::Get().config().screenSize;
    const PixelSize largest(std::ceil(static_cast<float>(window.y) * kWidestShape),
                            std::ceil(static_cast<float>(window.x) / kTallestShape));
    const PixelSize size(std::min(window.x, largest.x), std::min(window.y, largest.y));
    return {(window - size) / 2, size};
}

Vec2 Screen::VisibleSize() {
    return Vec2(Picture().size) / PixelsPerUnit();
}

float Screen::PixelsPerUnit() {
    const Vec2 scale = Vec2(Picture().size) / kCanvasSize;
    return std::min(scale.x, scale.y);
}

}  // namespace ostrela
