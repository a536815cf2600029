#pragma once

#include <array>
#include <memory>

#include "core/data/game_types.h"
#include "platform/base/enum_names.h"
#include "platform/scene/component.h"

namespace ostrela {

struct Sky;

// The sky, sun, ambient light and fog of one theme.
struct ThemeEnvironment {
    void Describe(Fields& fields);

    std::shared_ptr<Sky> _skyboxMaterial;
    float _directionalLightIntensity = 1;
    Color _directionalLightColor;
    Vec3 _directionalLightRotation = kZero;
    Color _ambientSkyColor;
    Color _ambientEquatorColor;
    Color _ambientGroundColor;
    float _ambientIntensity = 1;
    Color _fogColor;
    int _startDistance = 0;
    int _endDistance = 0;
};

// Holds the themes' environments, which the scene gives in one element each, named after the theme.
class EnvironmentManager final : public Component {
public:
    void Describe(Fields& fields) override;

    std::array<ThemeEnvironment, kEnumCount<BackgroundTheme>> _themeEnv;
};

}  // namespace ostrela
