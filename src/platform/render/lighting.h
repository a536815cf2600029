#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace ostrela {

// The colours that a camera sees straight up, level and straight down where nothing is in the way.
struct Sky {
    static std::shared_ptr<Sky> Read(const std::string& path);
    Color ColorToward(Vec3 direction) const;

    Color top = kGrey;
    Color horizon = kGrey;
    Color bottom = kGrey;
};

// Parallel light along its node's forward direction. The first two active ones of the scene shine, on every layer.
class Light : public Component {
public:
    void Describe(Fields& fields) override;

    Color _color = kWhite;
    float _intensity = 1;
};

// The scene's ambient light, fog and sky. A scene without one has flat white light and no fog.
class Lighting : public Component {
public:
    enum class Ambient { Flat, ThreeColor };

    void Describe(Fields& fields) override;

    Ambient _ambient = Ambient::ThreeColor;
    // On surfaces that face up, or with flat light on all of them.
    Color _ambientSky = kWhite;
    Color _ambientEquator = kWhite;
    Color _ambientGround = kWhite;
    float _ambientIntensity = 1;

    // Fog thickens evenly between two distances from the camera, on the layer World only.
    Color _fogColor = kGrey;
    float _fogStart = 1000;
    float _fogEnd = 2000;

    // Without one, a camera that clears to the sky shows its background colour.
    std::shared_ptr<Sky> _sky;
};

}  // namespace ostrela
