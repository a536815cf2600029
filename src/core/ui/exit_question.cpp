#include "core/ui/exit_question.h"

#include "core/text/localization_manager.h"
#include "core/ui/android_back_button_manager.h"
#include "core/ui/loading_ui_controller.h"
#include "core/ui/popup_ui_controller.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"

namespace ostrela {

void ExitQuestion::OnBound() {
    _sharedInstance = this;
}

void ExitQuestion::Ask(Callback<> ok) {
    if (!_isLeaving) Open(std::move(ok), nullptr);
}

void ExitQuestion::PauseAndAsk(Callback<> ok, Callback<> cancel) {
    if (_isLeaving) return;
    Time::SetScale(0);
    // Losing and regaining focus both ask. One opening is enough, and a second would leave a handler on the back key.
    if (!Popup().node().isShown() || !_isAsking) Open(std::move(ok), std::move(cancel));
    _isAsking = true;
}

void ExitQuestion::Open(Callback<> ok, Callback<> cancel) {
    Popup().SetOnSelectPopupUI(Localized("POPUP_EXIT_TITLE"), Localized("POPUP_EXIT_TEXT"), std::move(ok),
                               std::move(cancel));
}

void ExitQuestion::GoToMainOkButtonEvent() {
    _isLeaving = true;
    // The whole component, because a sequence that ends meanwhile would set the stack's own flag again.
    BackKey().SetEnabled(false);
    LoadingOverlay().SetOnOffLoadingUI(true);
    Time::SetScale(1);
    Scenes::LoadInBackground("GameScene");
}

void ExitQuestion::TimeTrialPauseCancelEvent() {
    _isAsking = false;
    Time::SetScale(1);
}

}  // namespace ostrela
