#pragma once

#include <memory>
#include <string>

#include "platform/base/math.h"

namespace ostrela {

class Texture;

enum class Blend { Opaque, Alpha, Additive };

// How a mesh's surface looks. A loaded material is shared, so a change shows on everything that uses it.
struct Material {
    static std::shared_ptr<Material> Read(const std::string& path);

    Blend blend = Blend::Opaque;
    bool isLit = true;
    bool isFogged = true;
    bool isTwoSided = false;
    // Multiplies the vertex colours and the texture.
    Color color = kWhite;
    // Added after the lighting, times its power.
    Color emission = kBlack;
    float emissionPower = 1;
    std::shared_ptr<Texture> texture;
    // Texture widths and heights a second.
    Vec2 scroll{0};
};

}  // namespace ostrela
