/*
 * Opens the revive offer with two callbacks, places the progress dot and passes the answer to one
 * of them. While open it holds the back key, which counts as giving up; SetOffReviveUI releases
 * the key and hides the screen.
 */
#include "hud/revive_ui_controller.h"

#include "core/ui/android_back_button_manager.h"
#include "core/ui/button_sound.h"
#include "gameplay/hero/player_controller.h"
#include "platform/scene/fields.h"
#include "platform/services/analytics.h"
#include "platform/ui/button.h"
#include "platform/ui/rect.h"

namespace ostrela {
namespace {

constexpr float kDungeonLength = 280;
constexpr float kCourseWidth = 400;
constexpr Vec2 kCourseStart{-202, 15};

}  // namespace

void ReviveUIController::Describe(Fields& fields) {
    fields.Link(FIELD(_progressDotImage));
    fields.Link(FIELD(_ignoreButton));
    fields.Link(FIELD(_adButton));
}

void ReviveUIController::OnCreate() {
    BindButton(*_ignoreButton, {this, [this] { Answer(false); }});
    BindButton(*_adButton, {this, [this] { Answer(true); }});
}

void ReviveUIController::SetOnReviveUIController(VoidCallback reviveCallback, VoidCallback ignoreButtonCallback) {
    BackKey().SetBackButtonEvent({this, &ReviveUIController::BackButtonEvent});
    BackKey()._isEnabled = true;
    SetShown(true);
    _reviveButtonCallback = std::move(reviveCallback);
    _ignoreButtonCallback = std::move(ignoreButtonCallback);
    // Scales the hero's z to the width of the course: at z 140 it gives 140 / 280 * 400 = 200, so
    // the dot stands at x -2.
    const float along = Hero().node().position().z / kDungeonLength * kCourseWidth;
    _progressDotImage->SetAnchoredPosition(kCourseStart + Vec2(along, 0));
}

void ReviveUIController::SetOffReviveUI() {
    BackKey()._isEnabled = false;
    // Must name the same object and method as the registration in SetOnReviveUIController.
    BackKey().RemoveBackButtonEvent({this, &ReviveUIController::BackButtonEvent});
    SetShown(false);
}

void ReviveUIController::BackButtonEvent() {
    _ignoreButtonCallback();
    SetOffReviveUI();
}

void ReviveUIController::Answer(bool wantsRevive) {
    if (wantsRevive) {
        _reviveButtonCallback();
    } else {
        BackButtonEvent();
    }
    // Sent for both buttons; the back key goes straight to BackButtonEvent and sends nothing.
    SendAnalyticsEvent("Adv", "Dungeon Revive", wantsRevive);
}

}  // namespace ostrela
