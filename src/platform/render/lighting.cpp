/*
 * Reads the colours and strengths of sky, lights, ambient light and fog from named fields, and
 * works out the sky's colour in a given direction. A Sky is a resource of its own, which Lighting
 * refers to through its "sky" field.
 */
#include "platform/render/lighting.h"

#include <cmath>

#include "platform/scene/fields.h"
#include "platform/scene/xml.h"

namespace ostrela {

std::shared_ptr<Sky> Sky::Read(const std::string& path) {
    auto sky = std::make_shared<Sky>();
    Fields::Read(ReadXml(path, "Sky"), [&sky](Fields& fields) {
        fields.Required("top", sky->top);
        fields.Required("horizon", sky->horizon);
        fields.Required("bottom", sky->bottom);
    });
    return sky;
}

// Most of the change is near the horizon, where a level camera looks.
Color Sky::ColorToward(Vec3 direction) const {
    // Expects a direction of length 1. At a y of 0.5 the level is 0.5 and its cube 0.125, so the
    // horizon contributes one eighth; at a y of 0 the result is the horizon's colour alone.
    const float level = 1 - std::abs(direction.y);
    return Lerp(direction.y > 0 ? top : bottom, horizon, level * level * level);
}

void Light::Describe(Fields& fields) {
    fields.Value("color", _color);
    fields.Value("intensity", _intensity);
}

void Lighting::Describe(Fields& fields) {
    fields.Value("ambient", _ambient);
    fields.Value("ambientSky", _ambientSky);
    fields.Value("ambientEquator", _ambientEquator);
    fields.Value("ambientGround", _ambientGround);
    fields.Value("ambientIntensity", _ambientIntensity);
    fields.Value("fogColor", _fogColor);
    fields.Value("fogStart", _fogStart);
    fields.Value("fogEnd", _fogEnd);
    fields.Value("sky", _sky);
}

}  // namespace ostrela
