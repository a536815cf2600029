/*
 * Registers the bound component as the shared overlay, whose one switch shows or hides its node
 * and then plays its effect.
 */
#include "core/ui/loading_ui_controller.h"

#include "platform/animation/particles.h"
#include "platform/scene/fields.h"

namespace ostrela {

void LoadingUIController::Describe(Fields& fields) {
    fields.Link(FIELD(_loadingEffect));
}

void LoadingUIController::OnBound() {
    _sharedInstance = this;
}

void LoadingUIController::SetOnOffLoadingUI(bool isOn) {
    SetShown(isOn);
    _loadingEffect->Play();
}

}  // namespace ostrela
