/*
 * Hands out master tickets, in packs or as the reward for a video that then has to recharge. While
 * the component gets frames, it checks the recharge about once a second and shows either the video
 * button or the time left. Ticket changes go through AddTickets, which updates this screen's own
 * count; closing the screen brings the lobby and time trial counters up to date.
 */
#include "lobby/shop/master_key_in_app_ui_controller.h"

#include <fmt/core.h>

#include "core/data/game_data_manager.h"
#include "core/data/timer.h"
#include "core/services/rewarded_ad_manager.h"
#include "core/text/number_text.h"
#include "core/ui/android_back_button_manager.h"
#include "core/ui/button_sound.h"
#include "hud/play_ui_controller.h"
#include "hud/time_trial_slot_screen.h"
#include "lobby/hub/game_ui_controller.h"
#include "lobby/time_trial/time_trial_slot_ui_controller.h"
#include "platform/base/clock.h"
#include "platform/scene/fields.h"
#include "platform/scene/time.h"
#include "platform/services/analytics.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

constexpr int kSmallPack = 10;
constexpr int kLargePack = 100;
constexpr int kTicketsForVideo = 5;
constexpr int kVideoWait = 12 * kHour;

}  // namespace

std::string TicketCountText() {
    return fmt::format("x {}", GameDataManager::GetTimeTrialCount());
}

void MasterKeyInAppUIController::Describe(Fields& fields) {
    fields.Link(FIELD(_closeButton));
    fields.Link(FIELD(_buyButton0));
    fields.Link(FIELD(_buyButton1));
    fields.Link(FIELD(_adButton));
    fields.Link(FIELD(_remainTimeUIObj));
    fields.Link(FIELD(_remainTimeText));
    fields.Link(FIELD(_ownedText));
}

void MasterKeyInAppUIController::OnCreate() {
    BindButton(*_closeButton, {this, &MasterKeyInAppUIController::BackButtonEvent});
    BindButton(*_buyButton0, {this, [this] { AddTickets(kSmallPack); }});
    BindButton(*_buyButton1, {this, [this] { AddTickets(kLargePack); }});
    // The tickets are not added here but in RewardVideo, which is passed along as the callback.
    BindButton(*_adButton, {this, [this] { OfferRewardedVideo({this, &MasterKeyInAppUIController::RewardVideo}); }});
}

void MasterKeyInAppUIController::OnFrame() {
    // Counts down from one second and starts over after each refresh. The overshoot is dropped, so
    // the interval comes out slightly longer than a second.
    refreshTime -= Time::Delta();
    if (refreshTime >= 0) return;
    RefreshFreeMasterTicketAdTime();
    refreshTime = 1;
}

void MasterKeyInAppUIController::SetOnOffMasterKeyInAppUI(bool isOn) {
    SetShown(isOn);
    // Removed in both cases, so that showing a screen that is already open does not leave the
    // handler registered twice.
    BackKey().RemoveBackButtonEvent({this, &MasterKeyInAppUIController::BackButtonEvent});
    if (isOn) {
        _ownedText->SetText(TicketCountText());
        // Refreshed at once, as the frame timer could leave an outdated button or countdown up for
        // as much as a second.
        RefreshFreeMasterTicketAdTime();
        BackKey().SetBackButtonEvent({this, &MasterKeyInAppUIController::BackButtonEvent});
    } else {
        Lobby()._masterTicketText->SetText(TicketCountText());
        PlayUI()._timeTrialSlotUICtrl->RefreshTicketText();
    }
}

void MasterKeyInAppUIController::BackButtonEvent() {
    SetOnOffMasterKeyInAppUI(false);
}

void MasterKeyInAppUIController::RewardVideo() {
    SendAnalyticsEvent("Adv", "Master Ticket Ad", true);
    // The new wait and the tickets form one write, so the reward is not stored without the wait
    // that limits it.
    Store().WriteTogether([this] {
        GameDataManager::SetFreeMasterTicketChargeTime(TimerEndingIn(kVideoWait));
        AddTickets(kTicketsForVideo);
    });
    // At once, or a quick second press would get another video.
    RefreshFreeMasterTicketAdTime();
}

void MasterKeyInAppUIController::AddTickets(int count) {
    GameDataManager::AddTimeTrialCount(count);
    _ownedText->SetText(TicketCountText());
}

void MasterKeyInAppUIController::RefreshFreeMasterTicketAdTime() {
    // No value means that the wait is over. The button and the countdown are never shown together,
    // and the text is left alone when there is nothing to count.
    const std::optional<int> wait = SecondsLeft(GameDataManager::GetFreeMasterTicketChargeTime());
    _adButton->SetShown(!wait);
    _remainTimeUIObj->SetShown(wait.has_value());
    if (wait) _remainTimeText->SetText(HoursCountdownText(*wait));
}

}  // namespace ostrela
