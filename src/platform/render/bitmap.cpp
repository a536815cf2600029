/*
 * Reads single pixels, reorders channels and writes PNG files, all on premultiplied 32-bit pixels.
 */
#include "platform/render/bitmap.h"

#include <cairo.h>

#include "platform/base/fault.h"

namespace ostrela {

Color Bitmap::At(int x, int y) const {
    const uint32_t pixel = pixels[static_cast<size_t>(y) * size.x + x];
    const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xff); };
    const float alpha = channel(24);
    if (alpha == 0) return kBlack.WithAlpha(0);
    // Dividing by alpha undoes the multiplication: 0x80400000 has alpha 128 and red 64, which
    // gives a red of 0.5.
    return {channel(16) / alpha, channel(8) / alpha, channel(0) / alpha, alpha / 255};
}

void Bitmap::SwapRedAndBlue() {
    // Alpha and green stay in place, and a second call restores the first order.
    for (uint32_t& pixel : pixels) pixel = (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
}

void Bitmap::SavePng(const std::string& file) const {
    // Cairo only reads them.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    // The status is already saved, so the surface is released on failure too.
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw Fault("{}: {}", file, cairo_status_to_string(status));
}

}  // namespace ostrela
