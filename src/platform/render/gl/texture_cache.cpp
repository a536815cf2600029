/*
 * Makes OpenGL textures on demand and keeps one for each combination of texture, detail and edge
 * mode. BeginFrame drops stale copies and notes the window's pixels per unit, which DetailFor
 * turns into the detail to rasterise at. Bind finds or creates the copy, fills it through Upload
 * if it has no source yet, and then sends the patches that it has not sent before. The copies own
 * OpenGL names, so a context must be current when they are made and when they are destroyed.
 */
#include "platform/render/gl/texture_cache.h"

#include <cmath>
#include <utility>

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include "platform/render/screen.h"

namespace ostrela {
namespace {

// What every OpenGL ES 3.0 device can hold.
constexpr float kLargestSide = 2048;
// Scales are rounded to steps, so that a sprite that grows is not rasterised anew in every frame.
constexpr float kStepsPerDoubling = 3;

void UploadPatch(Texture::Patch patch) {
    auto& [bitmap, corner] = patch;
    bitmap.SwapRedAndBlue();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

// Row by row, since a large texture's worth of zeros would be the peak of the game's memory.
void UploadBlank(PixelSize size) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    for (int row = 0; row < size.y; ++row) UploadPatch({Bitmap({size.x, 1}), {0, row}});
}

}  // namespace

TextureCache::Copy::Copy() {
    glGenTextures(1, &id);
}

TextureCache::Copy::~Copy() {
    glDeleteTextures(1, &id);
}

void TextureCache::BeginFrame() {
    const bool isResized = std::exchange(_pixelsPerUnit, Screen::PixelsPerUnit()) != Screen::PixelsPerUnit();
    std::erase_if(_copies, [isResized](const auto& entry) {
        const auto& [key, copy] = entry;
        // Copies with detail 0, or of textures that do not scale, do not depend on the window's
        // size and survive a change of it.
        return !copy.source || (isResized && key.detail > 0 && copy.source->isScalable());
    });
}

float TextureCache::DetailFor(const Texture& texture, float scale) const {
    if (!(scale > 0)) return 0;
    if (!texture.isScalable()) return 1;
    constexpr float kRoundUp = 0.8f;
    // A scale of 1.5 has the logarithm 0.585; times 3 plus 0.8 that is 2.55, floored to 2, so the
    // factor is 2^(2/3), about 1.59. A scale within 4% above a step stays on that step and is
    // stretched slightly.
    return _pixelsPerUnit * std::exp2(std::floor(std::log2(scale) * kStepsPerDoubling + kRoundUp) / kStepsPerDoubling);
}

void TextureCache::Bind(const Texture& texture, float scale, Edge edge) {
    const Key key{&texture, DetailFor(texture, scale), edge};
    Copy& copy = _copies[key];
    glBindTexture(GL_TEXTURE_2D, copy.id);
    if (!copy.source) {
        Upload(key);
        copy.source = &texture;
        copy.patchCount = 0;
    }
    while (copy.patchCount < texture.patches().size()) UploadPatch(texture.patches()[copy.patchCount++]);
}

// Works on whichever texture is bound, so Bind has to bind the copy first.
void TextureCache::Upload(const Key& key) {
    const bool hasMipmaps = key.detail == 0;
    const Vec2 wanted = glm::round(key.texture->size() * (hasMipmaps ? 1 : key.detail));
    const PixelSize size = glm::clamp(wanted, 1.0f, kLargestSide);
    Bitmap bitmap = key.texture->Rasterise(size);
    if (bitmap.pixels.empty()) {
        UploadBlank(size);
    } else {
        bitmap.SwapRedAndBlue();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
    }

    if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // OpenGL's default filter expects mipmaps, and a texture without them would be incomplete and
    // not show its pixels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, key.edge == Edge::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace ostrela
