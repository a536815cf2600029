/*
 * Runs the slot machine between the end of a time trial and the way out of it. A spin starts the
 * reels one after another, and the last to stop triggers the reading of the line, the payment and
 * the marks. After the first spin the player may earn a second with a video; otherwise, or after
 * the second, the bracelet panel appears with its buttons to leave or restart. _spinCount decides
 * which of these steps comes next, and the back key's handler changes along with them.
 */
#include "lobby/time_trial/time_trial_slot_ui_controller.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/data/game_data_manager.h"
#include "core/services/rewarded_ad_manager.h"
#include "core/ui/android_back_button_manager.h"
#include "core/ui/button_sound.h"
#include "core/ui/sprite_change_controller.h"
#include "gameplay/run/game_manager.h"
#include "lobby/equipment/bracelet_ui_controller.h"
#include "lobby/hub/game_ui_controller.h"
#include "lobby/shop/master_key_in_app_ui_controller.h"
#include "lobby/time_trial/slot_reward_info_ui_controller.h"
#include "lobby/time_trial/slot_ui_controller.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"
#include "platform/services/analytics.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

constexpr int kWinMark = 0;
constexpr int kMissMark = 1;

}  // namespace

void TimeTrialSlotUIController::Describe(Fields& fields) {
    fields.Link(FIELD(_slotUICtrl));
    fields.Link(FIELD(_selectedImage));
    fields.Link(FIELD(_spinButton));
    fields.Link(FIELD(_infoButton));
    fields.Link(FIELD(_slotRewardInfoUI));
    fields.Link(FIELD(_eventImage));
    fields.Link(FIELD(_rewardBackButton));
    fields.Link(FIELD(_rewardImage));
    fields.Link(FIELD(_rewardText));
    fields.Link(FIELD(_moreSpinUI));
    fields.Link(FIELD(_ignoreButton));
    fields.Link(FIELD(_adButton));
    fields.Link(FIELD(_braceletRewardUI));
    fields.Link(FIELD(_ticketText));
    fields.Link(FIELD(_mainButton));
    fields.Link(FIELD(_restartButton));
}

void TimeTrialSlotUIController::OnCreate() {
    // The event is read once, so the factor stays the same for both spins.
    const bool isEvent = Lobby()._timeTrialEvent != TimeTrialEventState::Event_None;
    _eventMultiply = isEvent ? 2 : 1;
    _eventImage->SetShown(isEvent);

    BindButton(*_spinButton, {this, &TimeTrialSlotUIController::SpinStart});
    BindButton(*_infoButton, {this, [this] { _slotRewardInfoUI->SetOnOffSlotRewardInfoUI(true); }});
    BindButton(*_rewardBackButton, {this, &TimeTrialSlotUIController::RewardBackButtonEvent});
    BindButton(*_adButton, {this, [this] { OfferRewardedVideo({this, &TimeTrialSlotUIController::GrantSecondSpin}); }});
    BindButton(*_ignoreButton, {this, &TimeTrialSlotUIController::ShowBraceletReward});
    BindButton(*_mainButton, {this, &TimeTrialSlotUIController::ResultBackButtonEvent});
    BindButton(*_restartButton, {this, &TimeTrialSlotUIController::RestartButtonEvent});
}

void TimeTrialSlotUIController::SetOnSlotUI() {
    SetShown(true);
    // Before the first spin, the line shows the all-gems symbol on every reel.
    for (const auto& reel : _slotUICtrl) reel->SetStartPosition(kAllGemsSymbol);
    RefreshTicketText();
}

void TimeTrialSlotUIController::RefreshTicketText() {
    _ticketText->SetText(TicketCountText());
}

void TimeTrialSlotUIController::SpinStart() {
    // With the button hidden, no second spin can be started from it while the reels turn.
    _spinButton->SetShown(false);
    for (const auto& mark : _selectedImage) mark->SetShown(false);
    Start(SpinReels());
}

Sequence TimeTrialSlotUIController::SpinReels() {
    PlaySound("Spin");
    const Callback<> spinEnd{this, &TimeTrialSlotUIController::SpinEndCallback};
    for (int reel = 0; reel < kReelCount; ++reel) {
        // The last reel alone reports back. It starts 0.6 seconds after the first, and spins take
        // about the same time, so the others have stopped by then.
        _slotUICtrl[reel]->SpinStart(_spinCount == 0, reel == kReelCount - 1 ? spinEnd : nullptr);
        co_await Seconds(0.3f);
    }
    // The count must stay at 0 until all reels have started, since it tells them that this is the
    // first spin. It goes up well before the last reel stops, so SpinEndCallback already reads 1
    // after the first spin.
    ++_spinCount;
}

void TimeTrialSlotUIController::SpinEndCallback() {
    StopSound("Spin");
    SlotLine line{};
    for (int reel = 0; reel < kReelCount; ++reel) line[reel] = _slotUICtrl[reel]->GetSelectedIndex();
    const std::optional<SlotPrize> prize = PrizeFor(line, _eventMultiply);
    for (int reel = 0; reel < kReelCount; ++reel) {
        Node& mark = _selectedImage[reel]->node();
        mark.SetShown(true);
        // A pair marks two reels as won and the third as missed; without a prize all three are
        // missed.
        mark.Get<SpriteChangeController>().SetSprite(prize && prize->symbol == line[reel] ? kWinMark : kMissMark);
    }
    SendAnalyticsEvent("Time Trial", "Is Slot Win", prize.has_value());

    if (prize) {
        // The prize is credited before its window opens, so closing that window pays nothing more.
        Pay(*prize);
        PlaySound("SpinGet");
        SetOnOffRewardUI(prize->symbol, prize->amount);
    } else if (_spinCount == 1) {
        _moreSpinUI->SetShown(true);
    } else {
        Start(DelayBraceletReward());
    }
}

// Tickets go to the stored count, gems to the current run. An all-gems prize of 30 adds 30 to each
// gem, while the ticket symbol matches no gem and leaves the loop without effect.
void TimeTrialSlotUIController::Pay(const SlotPrize& prize) {
    if (prize.symbol == kTicketSymbol) {
        GameDataManager::AddTimeTrialCount(prize.amount);
        RefreshTicketText();
    }
    for (int gem = 0; gem < kGemCount; ++gem) {
        if (prize.symbol == gem || prize.symbol == kAllGemsSymbol) CurrentRun()._timeTrialGemCount[gem] += prize.amount;
    }
}

void TimeTrialSlotUIController::SetOnOffRewardUI(int rewardIndex, int rewardCnt) {
    Start(ShowRewardUI(rewardIndex, rewardCnt));
}

Sequence TimeTrialSlotUIController::ShowRewardUI(int rewardIndex, int rewardCnt) {
    co_await Seconds(0.5f);
    _rewardBackButton->SetShown(true);
    // The reward's sprites must stand in the same order as the reel's symbols.
    _rewardImage->node().Get<SpriteChangeController>().SetSprite(rewardIndex);
    _rewardText->SetText(fmt::format("x {}", rewardCnt));
}

void TimeTrialSlotUIController::RewardBackButtonEvent() {
    _rewardBackButton->SetShown(false);
    // After the second spin there is nothing more to offer, so closing the reward leads straight
    // to the bracelet.
    if (_spinCount != 1) return ShowBraceletReward();
    _moreSpinUI->SetShown(true);
    BackKey()._isEnabled = true;
    BackKey().SetBackButtonEvent({this, &TimeTrialSlotUIController::ShowBraceletReward});
}

void TimeTrialSlotUIController::GrantSecondSpin() {
    CloseOffer();
    // The back key would otherwise stay enabled during the second spin. The spin count remains 1,
    // so the reels go on from where they stopped.
    BackKey()._isEnabled = false;
    _spinButton->SetShown(true);
}

void TimeTrialSlotUIController::CloseOffer() {
    _moreSpinUI->SetShown(false);
    BackKey().RemoveBackButtonEvent({this, &TimeTrialSlotUIController::ShowBraceletReward});
}

Sequence TimeTrialSlotUIController::DelayBraceletReward() {
    co_await Seconds(1);
    ShowBraceletReward();
}

void TimeTrialSlotUIController::ShowBraceletReward() {
    // The ignore button, the back key, the reward window and the delay after a miss all lead here.
    // This check keeps the result gems from being added twice.
    if (_braceletRewardUI->isShown()) return;
    CloseOffer();
    // The pay table may have been opened during the spin, and closing it later would switch the back key off.
    _slotRewardInfoUI->SetOnOffSlotRewardInfoUI(false);
    BackKey()._isEnabled = true;
    BackKey().SetBackButtonEvent({this, &TimeTrialSlotUIController::ResultBackButtonEvent});

    _braceletRewardUI->SetShown(true);
    _braceletRewardUI->Get<BraceletUIController>("BraceletUI").AddResultGem();
    // A count other than 1 means that the second spin, which the video grants, was used.
    SendAnalyticsEvent("Time Trial", "Is View Ad", _spinCount != 1);
}

void TimeTrialSlotUIController::RestartButtonEvent() {
    // Once an exit is under way, another tap must not cost a second ticket.
    if (_wayOut.isTaken()) return;
    const int tickets = GameDataManager::GetTimeTrialCount();
    // Without a ticket the shop's offer opens and the player stays on this screen.
    if (tickets <= 0) return Lobby()._masterKeyInAppUICtrl->SetOnOffMasterKeyInAppUI(true);
    GameDataManager::SetTimeTrialCount(tickets - 1);
    GoToMainButtonEvent(true);
}

void TimeTrialSlotUIController::ResultBackButtonEvent() {
    GoToMainButtonEvent(false);
}

// Both exits pass through here, and the game scene is loaded from the callback handed to
// SaveAndReload.
void TimeTrialSlotUIController::GoToMainButtonEvent(bool isRestart) {
    _wayOut.SaveAndReload(isRestart, {this, &TimeTrialSlotUIController::LoadGameScene});
}

void TimeTrialSlotUIController::LoadGameScene() {
    Scenes::LoadInBackground("GameScene");
}

}  // namespace ostrela
