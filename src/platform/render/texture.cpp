/*
 * Loads SVG resources and rasterises them with librsvg and cairo. Read keeps the text and checks
 * just the XML, the size and the slice, so a picture that librsvg cannot draw fails later, in
 * Rasterise.
 */
#include "platform/render/texture.h"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include "platform/base/fault.h"
#include "platform/scene/parse_value.h"

namespace ostrela {
namespace {

// Takes ownership of the error, which may be null. The message is formatted into the Fault before
// the error is freed.
[[noreturn]] void FailWith(const std::string& path, GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw Fault("{}.svg: {}", path, error ? error->message : "this picture cannot be drawn");
}

}  // namespace

std::shared_ptr<Texture> Texture::Read(const std::string& path) {
    auto texture = std::make_shared<Texture>();
    texture->_path = path;
    texture->_svg = Resources::ReadFile(path + ".svg");

    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(texture->_svg.data(), texture->_svg.size());
    if (!parsed) throw Fault("{}.svg: {}", path, parsed.description());
    const pugi::xml_node root = document.child("svg");
    texture->_size = {root.attribute("width").as_float(), root.attribute("height").as_float()};
    // A missing attribute reads as 0 and fails here; written this way round, the test also rejects
    // NaN.
    if (!(texture->_size.x > 0 && texture->_size.y > 0))
        throw Fault("{}.svg: expected <svg width=... height=...>", path);
    try {
        ParseValue(root.attribute("data-slice").as_string("0"), texture->_slice);
    } catch (const Fault& fault) {
        throw Fault("{}.svg: data-slice: {}", path, fault.what());
    }
    return texture;
}

Bitmap Texture::Rasterise(PixelSize pixels) const {
    if (!isScalable()) return _bitmap;
    GError* error = nullptr;
    RsvgHandle* svg = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(_svg.data()), _svg.size(), &error);
    if (!svg) FailWith(_path, error);

    Bitmap bitmap(pixels);
    // Cairo draws straight into the bitmap's memory, 4 bytes a pixel, so the bitmap must outlive
    // the surface.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, pixels.x, pixels.y, pixels.x * 4);
    cairo_t* pen = cairo_create(surface);
    const glm::dvec2 units = _size;
    // Each axis has its own scale, so the picture is stretched to fill: 100 by 50 units at 200 by
    // 200 pixels gives 2 and 4.
    cairo_scale(pen, pixels.x / units.x, pixels.y / units.y);
    const RsvgRectangle whole{0, 0, units.x, units.y};
    const bool isDrawn = rsvg_handle_render_document(svg, pen, &whole, &error);
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
    g_object_unref(svg);
    // Checked after the releases above, because FailWith throws.
    if (!isDrawn) FailWith(_path, error);
    return bitmap;
}

}  // namespace ostrela
