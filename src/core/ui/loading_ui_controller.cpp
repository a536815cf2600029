#include "core/ui/loading_ui_controller.h"

#include "platform/scene/fields.h"
#include "platform/scene/time.h"

namespace ostrela {
namespace {

constexpr float kSpinnerDegreesPerSecond = -300;

}  // namespace

void LoadingUIController::Describe(Fields& fields) {
    fields.Link(FIELD(_spinner));
}

void LoadingUIController::OnBound() {
    _sharedInstance = this;
}

void LoadingUIController::SetOnOffLoadingUI(bool isOn) {
    SetShown(isOn);
}

void LoadingUIController::OnFrame() {
    _spinner->Turn(kForward, kSpinnerDegreesPerSecond * Time::UnscaledDelta());
}

}  // namespace ostrela
