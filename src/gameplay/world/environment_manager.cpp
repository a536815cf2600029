/*
 * Fills one environment per theme from the scene: the manager walks the theme enum and lets each
 * array slot describe its own fields, so a new theme also needs an element of its own in the
 * scene.
 */
#include "gameplay/world/environment_manager.h"

#include "platform/render/lighting.h"
#include "platform/scene/fields.h"

namespace ostrela {

void ThemeEnvironment::Describe(Fields& fields) {
    fields.Required(FIELD(_skyboxMaterial));
    fields.Value(FIELD(_directionalLightIntensity));
    fields.Required(FIELD(_directionalLightColor));
    fields.Required(FIELD(_directionalLightRotation));
    fields.Required(FIELD(_ambientSkyColor));
    fields.Required(FIELD(_ambientEquatorColor));
    fields.Required(FIELD(_ambientGroundColor));
    fields.Value(FIELD(_ambientIntensity));
    fields.Required(FIELD(_fogColor));
    fields.Required(FIELD(_startDistance));
    fields.Required(FIELD(_endDistance));
}

void EnvironmentManager::Describe(Fields& fields) {
    for (const BackgroundTheme theme : EnumValues<BackgroundTheme>()) {
        // The name finds the element and the index finds the slot, so both have to come from the
        // same theme.
        fields.Each(EnumName(theme), [this, theme](Fields& element) { _themeEnv[Index(theme)].Describe(element); });
    }
}

}  // namespace ostrela
