/*
 * Lets the player choose a mode and start it: a press on another mode selects it, and a press on
 * the selected one starts a run. The selection lives in _gameMgr->_gameMode, and SetModeUI changes
 * it together with the saved mode, the highlights and the panels. The adventure starts for free,
 * while the time trial and the dungeon take a ticket from a shared count. TicketUseAction then
 * shows the ticket and hands over to the game manager.
 */
#include "core/data/game_data_manager.h"
#include "core/text/localization_manager.h"
#include "core/ui/android_back_button_manager.h"
#include "core/ui/button_sound.h"
#include "core/ui/popup_ui_controller.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/run/game_manager.h"
#include "lobby/hub/game_ui_controller.h"
#include "lobby/shop/master_key_in_app_ui_controller.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/services/analytics.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace ostrela {
namespace {

// Set-up and highlighting walk this list, so a mode left out would get no press handler here.
constexpr GameMode kModes[] = {GameMode::Normal, GameMode::InstantDungeon, GameMode::TimeTrial};
// The level itself is enough: level 5 opens the time trial and level 4 does not.
constexpr int kTimeTrialLevel = 5;

// The side buttons slide off the right edge. They aim one unit past their goal, so as to reach it.
constexpr float kSlidOutX = 160;
// The share of the remaining way covered per second: a frame of 0.02 seconds takes 0.4 of it, so a
// panel at 0 that aims at 161 moves to 64.4.
constexpr float kSlideRate = 20;

// The ticket rises from the dungeon's button, or from its mirror image for the time trial.
constexpr Vec2 kTicketStart{210, -257};
constexpr float kTicketEndY = -95;

void SendModeEvent(std::string_view modeWord) {
    SendAnalyticsEvent("Game", "Selected Mode", modeWord);
}

void SlideToward(Rect& anchor, float x) {
    anchor.SetAnchoredX(Lerp(anchor.anchoredPosition().x, x, Time::Delta() * kSlideRate));
}

}  // namespace

void GameUIController::SetUpModes() {
    // Applying the current mode again also drops it to Normal if it is locked.
    if (IsInLobby()) SetModeUI(_gameMgr->_gameMode);
    ShowLock(GameMode::TimeTrial);
    for (const GameMode mode : kModes) {
        // Each sways at a pace of its own.
        ModeButton(mode).node().Get<Animator>().SetSpeed("StartButtonAnimation", Random().Unit() * 0.3f + 0.5f);
        BindButton(ModeButton(mode), {this, [this, mode] { ModeButtonEvent(mode); }});
    }
}

// A mode that is neither Normal nor TimeTrial gets the dungeon's button, and StartPanel follows
// the same rule.
Button& GameUIController::ModeButton(GameMode mode) const {
    if (mode == GameMode::Normal) return *_adventureModeButton;
    return mode == GameMode::TimeTrial ? *_timeTrialModeButton : *_instantDungeonModeButton;
}

Animator& GameUIController::StartPanel(GameMode mode) const {
    if (mode == GameMode::Normal) return *_adventureStartPanel;
    return mode == GameMode::TimeTrial ? *_timeTrialStartPanel : *_instantDungeonStartPanel;
}

// The time trial hangs on the hero's level and the dungeon on its state alone; Normal is open at
// any time.
bool GameUIController::IsUnlocked(GameMode mode) const {
    if (mode == GameMode::TimeTrial) return _playerParamCtrl->_characterLevel >= kTimeTrialLevel;
    return mode == GameMode::Normal || _dungeonState == DungeonOpenState::DungeonOpen;
}

// The price takes the place of the lock and its condition, so the two are not seen together.
void GameUIController::ShowLock(GameMode mode) const {
    const bool isLocked = !IsUnlocked(mode);
    const Node& button = ModeButton(mode).node();
    button.Get<Image>("LockedImage").SetEnabled(isLocked);
    button.Child("LockedImage/Condition").SetShown(isLocked);
    button.Child("Price").SetShown(!isLocked);
}

void GameUIController::ModeButtonEvent(GameMode mode) {
    // The lock is checked first, so a locked mode can be neither selected nor started from here.
    if (!IsUnlocked(mode)) {
        _popupUICtrl->SetOnOkPopupUI(Localized("POPUP_TAPJOYDELEY_TITLE"),
                                     Localized(mode == GameMode::TimeTrial ? "NOTICE_TIMEMODE" : "NOTICE_DUNGEON"));
    } else if (mode != _gameMgr->_gameMode) {
        SetModeUI(mode);
        // The tip depends on the selected mode, so it is drawn after SetModeUI has changed it.
        SetSpeechBubbleLabel();
        SetOnOffGooglePlayButton(false);
    } else if (mode == GameMode::Normal) {
        StartAdventure();
    } else {
        StartWithTicket(mode);
    }
}

void GameUIController::SetModeUI(GameMode gameMode) {
    // Done before anything is stored, so a locked time trial at level 4 is both shown and saved as
    // Normal.
    if (!IsUnlocked(gameMode)) gameMode = GameMode::Normal;
    // The old mode's panel must be closed before _gameMode is overwritten. If the mode stays the
    // same, this panel is also the one opened below, and the opening animation comes last.
    StartPanel(_gameMgr->_gameMode).Play("StartButtonPanelOffAnimation");
    _gameMgr->_gameMode = gameMode;
    GameDataManager::SetSelectedMode(gameMode);

    for (const GameMode mode : kModes) {
        const Node& button = ModeButton(mode).node();
        button.Child("SelectedEffect").SetShown(mode == gameMode);
        button.Child("TapToPlayBackImage").SetShown(mode == gameMode);
    }
    StartPanel(gameMode).Play("StartButtonPanelAnimation");
    SetGameModeUI();
}

void GameUIController::SetGameModeUI() {
    // The slide runs under a name, so that a new one takes the place of one still under way.
    Restart("SlideModePanels", SlideModePanels(_gameMgr->_gameMode == GameMode::TimeTrial));
}

// The outgoing buttons leave entirely before the incoming ones start. Normal and the dungeon share
// the adventure side, so a change between them with the panels at rest passes both loops without a
// wait. The slide starts from the current positions, wherever an earlier one left them.
Sequence GameUIController::SlideModePanels(bool isTimeTrial) {
    const Ref<Rect> outgoing = isTimeTrial ? _adventureModeUIAnchor : _timeTrialModeUIAnchor;
    const Ref<Rect> incoming = isTimeTrial ? _timeTrialModeUIAnchor : _adventureModeUIAnchor;
    while (outgoing->anchoredPosition().x < kSlidOutX) {
        SlideToward(*outgoing, kSlidOutX + 1);
        co_await NextFrame();
    }
    // The last step may have gone past 160, so the exact place is set here, as it is for 0 below.
    outgoing->SetAnchoredX(kSlidOutX);
    while (incoming->anchoredPosition().x > 0) {
        SlideToward(*incoming, -1);
        co_await NextFrame();
    }
    incoming->SetAnchoredX(0);
}

// A saved waypoint level other than 0 takes the menu away at once and starts through
// SetWaypointStart; with 0 the run begins from the platform.
void GameUIController::StartAdventure() {
    if (GameDataManager::GetInt(GameDataID::WaypointLevel) != 0) {
        _menuUIPanel->SetShown(false);
        _gameMgr->SetWaypointStart(false);
    } else {
        _gameMgr->StartFromPlatform();
    }
    SendModeEvent("Adventure");
}

void GameUIController::StartWithTicket(GameMode mode) {
    const int ticketCount = GameDataManager::GetTimeTrialCount();
    // Without a ticket the key offer opens instead, and nothing is spent or reported.
    if (ticketCount <= 0) return _masterKeyInAppUICtrl->SetOnOffMasterKeyInAppUI(true);

    // The ticket is paid before the animation starts, for the dungeon as well as the time trial.
    GameDataManager::SetTimeTrialCount(ticketCount - 1);
    if (mode == GameMode::TimeTrial) {
        SendModeEvent("Time Trial");
        const Instant now = LocalNow();
        // The value counts the hours since local midnight: an entrance at 14:00 sends 14.
        SendAnalyticsEvent("Time Trial", "Time Trial Entrance", static_cast<int>(now - StartOfDay(now)) / kHour);
    } else {
        SendModeEvent("Dungeon");
    }
    Start(TicketUseAction());
}

// The ticket and the block lie in the menu, and go out of sight with it.
Sequence GameUIController::TicketUseAction() {
    const bool isTimeTrial = _gameMgr->_gameMode == GameMode::TimeTrial;
    // A question opened now would be left standing over the run.
    BackKey()._isEnabled = false;
    // Keeps a second press during the animation from spending another ticket.
    _inputBlockImage->SetShown(true);
    _ticketUseImage->SetShown(true);
    _ticketUseImage->rect().SetAnchoredPosition({isTimeTrial ? -kTicketStart.x : kTicketStart.x, kTicketStart.y});
    // The rise takes a second but the menu goes after 0.7, so the ticket vanishes while still
    // moving.
    Tween(_ticketUseImage->node()).MoveLocalY(kTicketEndY, 1, Ease::OutQuad);
    co_await Seconds(0.7f);

    _menuUIPanel->SetShown(false);
    if (isTimeTrial) {
        _gameMgr->SetWaypointStart(false);
    } else {
        _gameMgr->InstantDungeonStart(BackgroundTheme::InstantDungeonLava);
    }
}

}  // namespace ostrela
