/*
 * Connects the lobby's hub to its parts and keeps what depends on the clock up to date. OnBound
 * publishes the object, OnCreate attaches the touch and button handlers, and OnStart fills the
 * screen and decides whether unopened chests or the daily offer greet the player. From then on
 * OnFrame renews the free chest's time and the events roughly once a second. RefreshEventTime
 * keeps its findings in _timeTrialEvent and _dungeonState, besides showing them.
 */
#include "lobby/hub/game_ui_controller.h"

#include "core/data/game_data_manager.h"
#include "core/equipment/unopened_chests.h"
#include "core/ui/button_sound.h"
#include "core/ui/loading_ui_controller.h"
#include "core/ui/popup_ui_controller.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/quests/quest_progress_ui_controller.h"
#include "gameplay/quests/quest_ui_controller.h"
#include "gameplay/run/game_manager.h"
#include "hud/revive_ui_controller.h"
#include "lobby/character/character_stat_ui_ctrl.h"
#include "lobby/equipment/blacksmith_ui_controller.h"
#include "lobby/shop/daily_first_purchase_ui_controller.h"
#include "lobby/shop/market_ui_controller.h"
#include "lobby/shop/master_key_in_app_ui_controller.h"
#include "lobby/shop/open_chest_ui_controller.h"
#include "lobby/time_trial/time_trial_rank_ui_controller.h"
#include "lobby/time_trial/time_trial_reward_ui_controller.h"
#include "lobby/time_trial/time_trial_slot_ui_controller.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/touch_area.h"

namespace ostrela {
namespace {

constexpr float kRefreshSeconds = 1;

}  // namespace

// Names the members to be linked. _playerParamCtrl is not among them, because OnBound takes it
// from the hero's node.
void GameUIController::Describe(Fields& fields) {
    fields.Link(FIELD(_gameMgr));
    fields.Link(FIELD(_playerCtrl));
    fields.Link(FIELD(_uiCamera));
    fields.Link(FIELD(_popupUICtrl));
    fields.Link(FIELD(_loadingUICtrl));
    fields.Link(FIELD(_questUICtrl));
    fields.Link(FIELD(_questProgressUICtrl));
    fields.Link(FIELD(_reviveUICtrl));
    fields.Link(FIELD(_masterKeyInAppUICtrl));
    fields.Link(FIELD(_openChestUICtrl));
    fields.Link(FIELD(_marketUIController));
    fields.Link(FIELD(_blacksmithUICtrl));
    fields.Link(FIELD(_characterStatUICtrl));
    fields.Link(FIELD(_timeTrialRankUICtrl));
    fields.Link(FIELD(_timeTrialRewardUICtrl));
    fields.Link(FIELD(_runTouchArea));
    fields.Link(FIELD(_screenEffectImage));

    fields.Link(FIELD(_menuUIPanel));
    fields.Link(FIELD(_goldText));
    fields.Link(FIELD(_masterTicketText));
    fields.Link(FIELD(_masterTicketButton));
    fields.Link(FIELD(_speechBubbleText));
    fields.Link(FIELD(_turntableArea));
    fields.Link(FIELD(_questButton));
    fields.Link(FIELD(_timeTrialRankButton));
    fields.Link(FIELD(_timeTrialRewardButton));
    fields.Link(FIELD(_timeTrialRewardNotiImage));
    fields.Link(FIELD(_gameCenterButton));
    fields.Link(FIELD(_achievementButton));
    fields.Link(FIELD(_rankButton));

    fields.Link(FIELD(_adventureModeButton));
    fields.Link(FIELD(_timeTrialModeButton));
    fields.Link(FIELD(_instantDungeonModeButton));
    fields.Link(FIELD(_adventureStartPanel));
    fields.Link(FIELD(_timeTrialStartPanel));
    fields.Link(FIELD(_instantDungeonStartPanel));
    fields.Link(FIELD(_adventureModeUIAnchor));
    fields.Link(FIELD(_timeTrialModeUIAnchor));
    fields.Link(FIELD(_ticketUseImage));
    fields.Link(FIELD(_inputBlockImage));

    fields.Link(FIELD(_menuTabButton));
    fields.Link(FIELD(_menuTabIconImage));
    fields.Link(FIELD(_menuTabButtonText));
    fields.Link(FIELD(_newNotiImage));
    fields.Link(FIELD(_tabFocusEffectImage));
    fields.Link(FIELD(_mainViewUI));
}

void GameUIController::OnBound() {
    _sharedInstance = this;
    // The same object is published a second time under its base class, so that code which knows
    // only RunHost reaches this hub.
    RunHost::_sharedInstance = this;
    // _playerCtrl must be linked by now, since the component is looked up on its node.
    _playerParamCtrl = &_playerCtrl->node().Get<PlayerParameterController>();
}

void GameUIController::OnCreate() {
    RefreshGoldText();
    // This is assigned, whereas the touch handlers below are added: there is one listener, and
    // this one takes the place of any before it.
    AuthorizeManager::GetSharedInstance().seasonRewardListener = {this, &GameUIController::OpenSeasonReward};
    _runTouchArea->pressed.Add({this, &GameUIController::ProcessTouchBegin});
    _runTouchArea->released.Add({this, &GameUIController::ProcessTouchEnd});
    _turntableArea->pressed.Add({this, &GameUIController::CharacterRotateButtonDown});
    _turntableArea->dragged.Add({this, &GameUIController::CharacterRotateButtonDrag});
    BindButton(*_questButton, {this, &GameUIController::QuestButtonEvent});
    BindButton(*_masterTicketButton, {this, [this] { _masterKeyInAppUICtrl->SetOnOffMasterKeyInAppUI(true); }});
}

// The run driver has started by now, so the tutorial or a restarted run may be under way.
void GameUIController::OnStart() {
    // Goes first because _timeTrialEvent and _dungeonState hold only their defaults, no event and
    // a closed dungeon, until it has run. The modes are set up after it.
    RefreshEventTime();
    SetUpModes();
    SetUpRanking();
    _masterTicketText->SetText(TicketCountText());
    SetUpGameServices();
    _questUICtrl->RefreshRemainTime();
    _marketUIController->RefreshFreeChestTime();
    SetUpTabs();
    SetSpeechBubbleLabel();
    // What the last game left unopened comes first, and the daily offer after it.
    if (IsInLobby() && !ReadUnopenedChests().empty()) return OpenUnopenedChests();
    ConsiderDailyOffer();
}

void GameUIController::OnFrame() {
    // The frame that carries the sum past one second only adds its time, and the next one does the
    // work. The surplus is dropped at the reset, so the interval is a little over a second.
    if (_refreshTime <= kRefreshSeconds) {
        _refreshTime += Time::Delta();
        return;
    }
    _marketUIController->RefreshFreeChestTime();
    RefreshEventTime();
    _refreshTime = 0;
}

bool GameUIController::IsInLobby() const {
    // The menu alone is not enough: while the input block is up, the menu can still be showing.
    return _menuUIPanel->isShown() && !_inputBlockImage->node().isShown();
}

void GameUIController::RefreshGoldText() {
    // The figure comes from the store, so a change of gold must be stored before this is called.
    _goldText->SetText(std::to_string(GameDataManager::GetInt(GameDataID::Gold)));
}

void GameUIController::RefreshEventTime() {
    const Instant now = LocalNow();
    _timeTrialEvent = TimeTrialEventAt(now);
    _timeTrialModeButton->node().Child("EventImage").SetShown(_timeTrialEvent != TimeTrialEventState::Event_None);

    // Stored before the lock is asked about, so that IsUnlocked can go by the new day.
    _dungeonState = DungeonStateAt(now);
    // Besides deciding on the reward image, this moves the selection back to the adventure when
    // the chosen dungeon has closed. That happens only in the lobby, so a run in progress keeps
    // its mode.
    const bool isOpen = IsUnlocked(GameMode::InstantDungeon);
    ShowLock(GameMode::InstantDungeon);
    _instantDungeonModeButton->node().Child("Image_Reward").SetShown(isOpen);
    // A dungeon run that has been paid for outlasts the weekend.
    if (!isOpen && IsInLobby() && _gameMgr->_gameMode == GameMode::InstantDungeon) SetModeUI(GameMode::Normal);
}

// The offer is considered once for each start of the game. When a run gets in first, it waits for the next lobby.
void GameUIController::ConsiderDailyOffer() {
    // Two conditions gate the offer: a finished tutorial, and a flag that DelayFirstPurchasePopup
    // clears once the offer is really about to show.
    if (GameDataManager::GetIsTutorialClear() && GameDataManager::GetIsFromCIScene()) Start(DelayFirstPurchasePopup());
}

Sequence GameUIController::DelayFirstPurchasePopup() {
    co_await Seconds(0.5f);
    // Checked after the wait, because a run may begin within that half second. Leaving here,
    // before the flag is cleared, keeps the offer pending for the next call to ConsiderDailyOffer.
    if (!IsInLobby()) co_return;
    GameDataManager::SetIsFromCIScene(false);
    DailyFirstPurchaseUIController::_sharedInstance->SetOnUI();
}

}  // namespace ostrela
