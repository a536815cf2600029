#pragma once

#include <map>

#include "platform/render/texture.h"

namespace ostrela {

// The graphics driver's copies of the textures, made when they are first drawn and kept while the texture lives.
class TextureCache {
public:
    enum class Edge { Clamp, Repeat };

    // Drops the copies whose texture is gone, and sprites that were rasterised for another size of window.
    void BeginFrame();
    // The scale is a Paint's textureScale.
    void Bind(const Texture& texture, float scale, Edge edge);

private:
    struct Copy {
        Copy();
        ~Copy();
        Copy(const Copy&) = delete;
        Copy& operator=(const Copy&) = delete;

        uint32_t id = 0;
        Ref<const Texture> source;
        size_t patchCount = 0;
    };
    struct Key {
        const Texture* texture;
        // Pixels for each unit of the texture; 0 for the copy with mipmaps.
        float detail;
        Edge edge;

        auto operator<=>(const Key&) const =
            default;  // NOLINT(modernize-use-nullptr): misread in a defaulted comparison
    };

    float DetailFor(const Texture& texture, float scale) const;
    static void Upload(const Key& key);

    std::map<Key, Copy> _copies;
    float _pixelsPerUnit = 0;
};

}  // namespace ostrela
