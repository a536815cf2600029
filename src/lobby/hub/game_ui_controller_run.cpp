/*
 * Carries the lobby's controller through a run: ChangePlayUI swaps the menu for the HUD and takes
 * over the back button, and ChangeGameOverUI puts the HUD away at the end. In between, touches go
 * to the hero, and the back button leads to the exit question or the quest screen by mode. The
 * remaining methods fade the screen or pass calls on to the revive and chest screens.
 */
#include "core/services/ad_mob_manager.h"
#include "core/ui/android_back_button_manager.h"
#include "core/ui/button_sound.h"
#include "core/ui/exit_question.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/quests/quest_ui_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/world/camera_controller.h"
#include "hud/game_over_ui_controller.h"
#include "hud/my_record_ui_controller.h"
#include "hud/play_ui_controller.h"
#include "hud/revive_ui_controller.h"
#include "lobby/hub/game_ui_controller.h"
#include "lobby/shop/open_chest_ui_controller.h"
#include "lobby/time_trial/time_trial_slot_ui_controller.h"
#include "platform/scene/time.h"
#include "platform/services/analytics.h"
#include "platform/ui/image.h"

namespace ostrela {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void GameUIController::ChangePlayUI() {
    // A start by ticket has switched the back button off, so it is switched on again here.
    BackKey()._isEnabled = true;
    // Handlers left from the lobby must go first, or they would stay registered beneath the run's
    // own.
    BackKey().ClearBackButtonEvent();
    BackKey().SetBackButtonEvent({this, &GameUIController::GamePlayBackButtonEvent});
    _menuUIPanel->SetShown(false);

    SetOnOffPlayUI(true);
    Hud().SetComboCountUI(0);
    PlayUI().SetMinimapInfo();
    _playerCtrl->SetFatalityBounds();
}

void GameUIController::SetOnOffPlayUI(bool isOn) {
    Hud().SetOnOffPlayUI(isOn);
}

void GameUIController::ProcessTouchBegin() {
    _playerCtrl->ProcessTouchDown();
}

void GameUIController::ProcessTouchEnd() {
    _playerCtrl->ProcessTouchUp();
}

// A time trial pauses and asks whether to leave; other modes open the quest screen, with true as
// the second argument where the lobby passes false.
void GameUIController::GamePlayBackButtonEvent() {
    PlayButtonSound();
    if (_gameMgr->_gameMode == GameMode::TimeTrial) {
        ExitQuestion::_sharedInstance->PauseAndAsk({this, &GameUIController::GoToMainOkButtonEvent},
                                                   {this, &GameUIController::TimeTrialPauseCancelEvent});
    } else {
        _questUICtrl->SetOnOffQuestUI(true, true);
    }
}

void GameUIController::GoToMainOkButtonEvent() {
    ExitQuestion::_sharedInstance->GoToMainOkButtonEvent();
}

void GameUIController::TimeTrialPauseCancelEvent() {
    ExitQuestion::_sharedInstance->TimeTrialPauseCancelEvent();
}

// True goes from black to clear, and false from clear to black.
void GameUIController::ScreenFadeInOut(bool isFadeIn) {
    Start(FadeInOutAction(isFadeIn));
}

Sequence GameUIController::FadeInOutAction(bool isFadeIn) {
    const Ref<Image> screen = _screenEffectImage;
    for (float elapsed = 0; elapsed < kFadeSeconds;) {
        // Progress starts at 0, so a fade-in begins fully black; after 0.15 of the 0.3 seconds it
        // is 0.5 and the black is half clear.
        const float progress = elapsed / kFadeSeconds;
        screen->SetColor(kBlack.WithAlpha(isFadeIn ? 1 - progress : progress));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // The loop stops before it draws a progress of 1, so the final colour is set here.
    screen->SetColor(kBlack.WithAlpha(isFadeIn ? 0 : 1));
}

void GameUIController::ChangeGameOverUI() {
    // After the dungeon's boss the hero is alive, and the HUD's pause menu would let him leave his chests unopened.
    SetOnOffPlayUI(false);

    // A time trial's screens follow from its record panel.
    const GameMode mode = _gameMgr->_gameMode;
    if (mode != GameMode::TimeTrial) {
        CameraRig().SetOnOffCamera(false);
        RefreshGoldText();
        // The record panel is put away before the game over screen opens.
        PlayUI()._myRecordUICtrl->SetOffRecordUI();
        PlayUI()._gameOverUICtrl->SetOnOffGameOverUI(true);
    }
    // Reports a dungeon run that ended before the boss stage.
    if (mode == GameMode::InstantDungeon && !_gameMgr->_isBossStage) {
        SendAnalyticsEvent("Dungeon", "Entrance Boss Stage", false);
    }
    // Stands outside the mode checks, so a time trial counts as a run too.
    AdMobManager::GetSharedInstance().CountRunEnd();
}

void GameUIController::SetOnReviveUIController(Callback<> reviveCallback, Callback<> ignoreButtonCallback) {
    _reviveUICtrl->SetOnReviveUIController(std::move(reviveCallback), std::move(ignoreButtonCallback));
}

void GameUIController::SetOffReviveUI() {
    _reviveUICtrl->SetOffReviveUI();
}

// OpenChestsInLobby passes its isFreeSmallChest as isAdReward, and finishEvent is handed on to the
// chest screen.
void GameUIController::SetOnOffOpenChestUI(bool isOn, bool isAdReward, Callback<> finishEvent) {
    _openChestUICtrl->SetOnOffOpenChestUI(isOn, isAdReward, std::move(finishEvent));
}

}  // namespace ostrela
