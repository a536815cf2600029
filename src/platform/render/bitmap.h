#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/math.h"

namespace ostrela {

// Pixels in rows from the top, each 0xAARRGGBB with its colour already multiplied by its opacity, as Cairo has them.
struct Bitmap {
    PixelSize size{0};
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    // Wholly transparent.
    explicit Bitmap(PixelSize pixelSize) : size(pixelSize), pixels(static_cast<size_t>(pixelSize.x) * pixelSize.y) {}

    // Counted from the top left corner.
    Color At(int x, int y) const;
    // To and from the order of bytes that GL has.
    void SwapRedAndBlue();
    void SavePng(const std::string& file) const;
};

}  // namespace ostrela
