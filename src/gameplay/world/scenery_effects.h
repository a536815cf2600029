#pragma once

// The small behaviours of the scenery.

#include "platform/scene/component.h"

namespace ostrela {

struct Material;

// Removes the start platform once the hero has left it far behind.
class StartTileDestroyer final : public Component {
private:
    void OnStart() override { Start(RemoveOncePassed()); }
    Sequence RemoveOncePassed();
};

// Keeps a layer of mist ahead of the camera.
class ThemeFogEffectController final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Node> _cameraTransform;
    float _posY = 0;
    float _distanceZ = 0;
};

// Pulses the runes of a shrine. Their material is shared, so every obelisk glows in step.
class ObeliskLightEffectController final : public Component {
private:
    void OnCreate() override;
    void OnFrame() override;

    // Its own renderer's, which lives as long as this does.
    Material* _sharedMaterial = nullptr;
    float _currTime = 0;
};

// Sets off its node's particles every few seconds, at a different speed each time.
class TimeTrialBackgroundEffectController final : public Component {
private:
    void OnCreate() override { Start(BurstNowAndThen()); }
    Sequence BurstNowAndThen();

    // Until the next burst.
    float _startTime = 0;
};

}  // namespace ostrela
