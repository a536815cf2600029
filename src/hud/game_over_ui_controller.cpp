/*
 * Runs the result screen in turns with the chest overlay. Turning it on while the hero still has
 * earned chests opens the overlay instead, whose end callback turns it on again; with the list
 * empty the result itself appears. The free chest and the bought one take the same route: each is
 * kept as unopened, added to the hero's list and shown by the overlay. Refresh brings gold and
 * offers up to date at each showing, and OnFrame keeps the free chest's countdown moving.
 */
#include "hud/game_over_ui_controller.h"

#include <utility>

#include "core/audio/audio_manager.h"
#include "core/data/game_data_manager.h"
#include "core/data/timer.h"
#include "core/equipment/chest_draw.h"
#include "core/equipment/unopened_chests.h"
#include "core/services/rewarded_ad_manager.h"
#include "core/text/localization_manager.h"
#include "core/text/number_text.h"
#include "core/ui/android_back_button_manager.h"
#include "core/ui/button_sound.h"
#include "core/ui/popup_ui_controller.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_host.h"
#include "gameplay/world/background_manager.h"
#include "platform/base/clock.h"
#include "platform/base/setting.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/services/analytics.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/window/device.h"

namespace ostrela {
namespace {

constexpr int kRatingLevel = 5;
constexpr int kFreeChestWaitSeconds = 7 * kMinute;
// The countdown runs 2, 1, 0 and then starts over, so it comes due at every third first showing.
constexpr int kRunsBetweenInterstitials = 2;
constexpr float kRefreshSeconds = 0.1f;

}  // namespace

void GameOverUIController::Describe(Fields& fields) {
    fields.Link(FIELD(_goldText));
    fields.Link(FIELD(_goToMainButton));
    fields.Link(FIELD(_restartButton));
    fields.Link(FIELD(_freeGoldButton));
    fields.Link(FIELD(_playButton));
    fields.Link(FIELD(_disabledPlayButton));
    fields.Link(FIELD(_freeText));
    fields.Link(FIELD(_remainTimeText));
    fields.Link(FIELD(_gachaButton));
    fields.Link(FIELD(_chestGetButton));
}

void GameOverUIController::OnCreate() {
    // Two buttons share the handler of the large chest, so Refresh has to enable and disable them
    // together.
    BindButton(*_gachaButton, {this, &GameOverUIController::GachaButtonEvent});
    BindButton(*_chestGetButton, {this, &GameOverUIController::GachaButtonEvent});
    BindButton(*_freeGoldButton, {this, &GameOverUIController::FreeGoldButtonEvent});
    BindButton(*_goToMainButton, {this, [this] { GoToMainButtonEvent(false); }});
    BindButton(*_restartButton, {this, [this] { GoToMainButtonEvent(true); }});
}

// On unscaled time, so that the timer runs on while the game stands still.
void GameOverUIController::OnFrame() {
    // RefreshFreeGoldTime sets the delay again, so the labels are rewritten about ten times a
    // second rather than each frame.
    if (_refreshTime < 0) {
        RefreshFreeGoldTime();
    } else {
        _refreshTime -= Time::UnscaledDelta();
    }
}

void GameOverUIController::SetOnOffGameOverUI(bool isOn) {
    BackgroundManager::_sharedInstance->SetEnvironmentLightOnOff(false);
    if (!isOn) {
        BackKey()._isEnabled = false;
        SetShown(false);
        return;
    }
    // Chests come before the result. The overlay's end leads back to this line, so the screen
    // appears only once the list has been emptied.
    if (!Hero()._earnedChestList.empty()) return OpenEarnedChests(false);

    BackKey()._isEnabled = true;
    // Whatever the run had put on the back key is dropped first, so that the key does nothing here
    // but leave.
    BackKey().ClearBackButtonEvent();
    BackKey().SetBackButtonEvent({this, &GameOverUIController::GameOverBackButtonEvent});
    // The flag is set by the same step that tests it, so coming back from the chest overlay does
    // not greet the player again.
    if (!std::exchange(_isResultSFX, true)) Greet();
    BackgroundManager::_sharedInstance->SetAmbientLightForMarket(true);
    SetShown(true);
    Refresh();
}

void GameOverUIController::Greet() {
    PlaySound("Result");
    if (!GameDataManager::GetIsRating() && Hero()._paramCtrl->_characterLevel >= kRatingLevel) {
        // Set before the question is answered, so the player is asked once, whatever he chooses.
        GameDataManager::SetIsRating(true);
        Popup().SetOnSelectPopupUI(Localized("RESULT_RATING"), Localized("RESULT_RATING_TEXT"),
                                   {this, &GameOverUIController::RateUsButtonEvent});
    }
    // The saved game carries this countdown; the advertisement itself goes by the hub's count of run ends.
    const int coolTime = GameDataManager::GetInterstitialAdCoolTime();
    if (coolTime <= 0) Log::Debug("Show Interstitial Ad");
    GameDataManager::SetInterstitialAdCoolTime(coolTime <= 0 ? kRunsBetweenInterstitials : coolTime - 1);
}

void GameOverUIController::Refresh() {
    _goldText->SetText(std::to_string(GameDataManager::GetInt(GameDataID::Gold)));
    RefreshFreeGoldTime();
    _gachaButton->SetInteractable(CanAffordLargeChest());
    _chestGetButton->SetInteractable(CanAffordLargeChest());
    // This mode offers no restart, and the button that remains moves to the middle.
    if (CurrentRun()._gameMode == GameMode::InstantDungeon) {
        _restartButton->SetShown(false);
        _goToMainButton->rect().SetAnchoredX(0);
    }
    _goToMainButton->node().Child("NotiImage").SetShown(IsAnyPieceNew());
}

void GameOverUIController::RateUsButtonEvent() {
    PlayButtonSound();
    OpenWebAddress(Setting("OSTRELA_STORE_URL"));
}

void GameOverUIController::OpenEarnedChests(bool isFreeSmallChest) {
    SetOnOffGameOverUI(false);
    Host().SetOnOffOpenChestUI(true, isFreeSmallChest, {this, &GameOverUIController::ChestOpenActionEndEvent});
}

void GameOverUIController::ChestOpenActionEndEvent() {
    // Goes through the full opening again, which also refreshes the gold and the offers that the
    // chests may have changed.
    SetOnOffGameOverUI(true);
}

void GameOverUIController::RefreshFreeGoldTime() {
    _refreshTime = kRefreshSeconds;
    // No value means that the wait is over and the free chest can be had.
    const std::optional<int> wait = SecondsLeft(GameDataManager::GetText(GameDataID::FreeGoldRechargeTime));
    const bool isReady = !wait;
    // Stays true once set. Taking the video starts the timer anew, yet leaving must still report
    // that the offer was there.
    _isVideoAdReady = _isVideoAdReady || isReady;
    _freeGoldButton->SetInteractable(isReady);
    _playButton->SetShown(isReady);
    _freeText->SetShown(isReady);
    _disabledPlayButton->SetShown(!isReady);
    _remainTimeText->SetShown(!isReady);
    if (wait) _remainTimeText->SetText(MinutesCountdownText(*wait));
}

// The binding has played the button sound already; the offer plays it once more.
void GameOverUIController::FreeGoldButtonEvent() {
    PlayButtonSound();
    RewardedAdManager::GetSharedInstance().ShowVideoAds({this, &GameOverUIController::AdShowSucess},
                                                        {this, &GameOverUIController::AdShowFailed});
}

void GameOverUIController::AdShowFailed() {
    ShowNoVideoPopup();
}

void GameOverUIController::AdShowSucess() {
    Log::Debug("Ad Show Success");
    // The video has paid for the chest, so it is the player's from now on.
    Store().WriteTogether([] {
        GameDataManager::SetGameData(GameDataID::FreeGoldRechargeTime, TimerEndingIn(kFreeChestWaitSeconds));
        KeepUnopenedChest({ChestType::Small, true});
    });
    // Shows the new countdown at once, which also disables the button against a second video.
    RefreshFreeGoldTime();
    Start(GrantFreeChest());
}

// The timer is spent already, so nothing may take the screen away before the chest is there.
Sequence GameOverUIController::GrantFreeChest() {
    BackKey()._isEnabled = false;
    Canvas::Of(node()).SetTakesInput(false);
    co_await Seconds(0.3f);
    // Only touch input comes back here. The back key stays off until the chest overlay has ended
    // and the screen is turned on again.
    Canvas::Of(node()).SetTakesInput(true);

    _isVideoView = true;
    GameDataManager::AddAchievementCount(AchievementID::GetFreeGoldChestFromAd);
    // The chest was stored when the video ended; this entry is for the overlay, which shows the
    // chests of the hero's list.
    Hero()._earnedChestList.push_back(ChestType::Small);
    OpenEarnedChests(true);
}

void GameOverUIController::GachaButtonEvent() {
    _isGacha = true;
    // Payment, chest and achievement are written together, so the gold cannot be gone without the
    // chest being kept. Refresh leaves the buttons clickable only while the chest is affordable.
    Store().WriteTogether([] {
        GameDataManager::AddAchievementCount(AchievementID::BuyLargeChest);
        PayForLargeChest();
        KeepUnopenedChest({ChestType::Large});
    });
    Hero()._earnedChestList.push_back(ChestType::Large);
    OpenEarnedChests(false);
}

void GameOverUIController::GameOverBackButtonEvent() {
    // The back key does not pass through a button's binding, so the sound is played here.
    PlayButtonSound();
    GoToMainButtonEvent(false);
}

void GameOverUIController::GoToMainButtonEvent(bool isRestart) {
    // The flags tell what the player did on this screen: true for an offer taken, false for one
    // declined.
    SendAnalyticsEvent("Result", "Go To Main", !isRestart);
    // Only an offer that the player could have taken counts as declined.
    if (_isGacha || CanAffordLargeChest()) SendAnalyticsEvent("Result", "Buy Large Chest", _isGacha);
    if (_isVideoAdReady) SendAnalyticsEvent("Adv", "Result Ad View", _isVideoView);
    // The scene is loaded from the callback, so it waits for the way out to finish its part.
    _wayOut.SaveAndReload(isRestart, {this, &GameOverUIController::LoadGameScene});
}

void GameOverUIController::LoadGameScene() {
    Scenes::LoadInBackground("GameScene");
}

}  // namespace ostrela
