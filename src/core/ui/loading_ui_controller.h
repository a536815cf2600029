#pragma once

#include "platform/scene/component.h"

namespace ostrela {

class Particles;

// Covers the screen, and takes its presses, during an exchange with the server or a reload of the scene.
class LoadingUIController : public Component {
public:
    static inline Ref<LoadingUIController> _sharedInstance;

    void Describe(Fields& fields) override;
    void SetOnOffLoadingUI(bool isOn);

private:
    void OnBound() override;

    Ref<Particles> _loadingEffect;
};

// The short way to the game scene's overlay.
inline LoadingUIController& LoadingOverlay() {
    return *LoadingUIController::_sharedInstance;
}

}  // namespace ostrela
