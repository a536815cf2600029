#pragma once

#include <deque>

#include "core/data/game_types.h"
#include "platform/scene/component.h"

namespace ostrela {

class EnvironmentManager;
class Light;
struct ThemeEnvironment;

// The world around the path: a strip of scenery that is recycled ahead of the hero, and the theme's light and fog.
class BackgroundManager final : public Component {
public:
    using BackgroundTheme = ostrela::BackgroundTheme;

    static inline Ref<BackgroundManager> _sharedInstance;

    void Describe(Fields& fields) override;

    // Replaces the scenery. The forest comes with the start platform, which is returned.
    Node* InitThemeBackground(BackgroundTheme theme);
    // Moves the strip back, to cover the ground that the start platform did.
    void SetThemeWaypointStart();
    // Lays the strip out again around the hero, who has been put back.
    void RepositionBackgroundTile();

    // The lobby's screens switch the run's lighting off, and show their chests in a flat white light.
    void SetEnvironmentLightOnOff(bool isOn);
    void SetAmbientLightForMarket(bool isOn);

    Ref<Light> _marketLight;
    BackgroundTheme _backgroundTheme = BackgroundTheme::Forest;

private:
    void OnCreate() override;
    void OnFrame() override;

    const ThemeEnvironment& environment() const;
    void ApplyEnvironment();
    void LayStripFrom(float z);

    Ref<Light> _directionalLight;
    // The hindmost piece first.
    std::deque<Ref<Node>> _backgroundTile;
    Ref<EnvironmentManager> _environmentManager;
    // Until it is left behind and destroyed.
    Ref<Node> _startPlatform;
};

}  // namespace ostrela
