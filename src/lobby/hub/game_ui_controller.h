#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/data/game_types.h"
#include "gameplay/run/run_host.h"
#include "lobby/hub/calendar.h"
#include "server/account/authorize_manager.h"

namespace ostrela {

class Animator;
class BlacksmithUIController;
class Button;
class CharacterStatUICtrl;
class GameManager;
class Image;
class MarketUIController;
class MasterKeyInAppUIController;
class OpenChestUIController;
class PlayerController;
class PlayerParameterController;
class Rect;
class ReviveUIController;
class Text;
class TimeTrialRankUIController;
class TimeTrialRewardUIController;
class TouchArea;

// The lobby's main screen, and the hub through which the other screens are reached. The first press on a mode's button
// selects the mode and the second starts it. During a run the hub stays, with its menu hidden, and serves the run: it
// passes touches on to the hero, owns the fade and the back key, and brings up the screens that follow the run.
class GameUIController final : public RunHost {
public:
    using DungeonOpenState = ostrela::DungeonOpenState;
    using TimeTrialEventState = ostrela::TimeTrialEventState;

    static constexpr int kMainView = 0;
    static constexpr int kEquipmentTab = 1;
    static constexpr int kShopTab = 2;
    static constexpr int kCharacterTab = 3;
    static constexpr int kTabCount = 3;

    static inline Ref<GameUIController> _sharedInstance;

    void Describe(Fields& fields) override;

    // A mode that is locked selects the adventure instead.
    void SetModeUI(GameMode gameMode);

    // Naming the open tab closes it. Whatever closes a tab must come through here, or the main camera stays off.
    void SetBottomTabState(int tabIndex);
    int bottomTabIndex() const { return _bottomTabIndex; }
    void SetArmoryNewNotiUI();
    void SetCharacterNewNotiUI();

    // Folds the achievement and leaderboard buttons out or in.
    void SetOnOffGooglePlayButton(bool isOn);
    // Rewrites the top bar's counter from the stored gold.
    void RefreshGoldText();

    void ChangePlayUI() override;
    void SetOnOffPlayUI(bool isOn) override;
    void ChangeGameOverUI() override;
    void SetQuestNoti(int count) override;
    void ScreenFadeInOut(bool isFadeIn) override;
    Sequence FadeInOutAction(bool isFadeIn);
    void SetOnReviveUIController(Callback<> reviveCallback, Callback<> ignoreButtonCallback) override;
    void SetOffReviveUI() override;
    void SetOnOffOpenChestUI(bool isOn, bool isAdReward, Callback<> finishEvent) override;

    Ref<Text> _goldText;
    Ref<Text> _masterTicketText;
    Ref<MasterKeyInAppUIController> _masterKeyInAppUICtrl;
    Ref<OpenChestUIController> _openChestUICtrl;
    Ref<Image> _timeTrialRewardNotiImage;
    TimeTrialEventState _timeTrialEvent = TimeTrialEventState::Event_None;

private:
    void OnBound() override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // The menu is on screen and no run is starting.
    bool IsInLobby() const;
    void RefreshEventTime();
    void ConsiderDailyOffer();
    Sequence DelayFirstPurchasePopup();

    // The modes.
    void SetUpModes();
    Button& ModeButton(GameMode mode) const;
    Animator& StartPanel(GameMode mode) const;
    bool IsUnlocked(GameMode mode) const;
    void ShowLock(GameMode mode) const;
    void ModeButtonEvent(GameMode mode);
    void SetGameModeUI();
    Sequence SlideModePanels(bool isTimeTrial);
    void StartAdventure();
    void StartWithTicket(GameMode mode);
    Sequence TicketUseAction();

    // The tabs.
    void SetUpTabs();
    void OpenTab(int tabIndex);
    void ReturnToMainView();
    void ShowTab(int tabIndex, float fadeSeconds);
    void TabUIBackButtonEvent();

    // Around the hero.
    void SetSpeechBubbleLabel();
    void CharacterRotateButtonDown();
    void CharacterRotateButtonDrag();
    void QuestButtonEvent();
    void SetUpRanking();
    void RequestRankCallback(const std::vector<AuthorizeManager::Rank>& rankList, int myRank, int64_t rankSize);
    void SetUpGameServices();

    // Chests opened in the lobby: the season reward, and those that a closed game left unopened.
    void OpenChestsInLobby(std::span<const ChestType> chests, bool isFreeSmallChest, Callback<> finishEvent);
    void OpenUnopenedChests();
    void OpenSeasonReward(const std::vector<ChestType>& chests);
    void GetTimeTrialRewardCallback();

    // During a run.
    void ProcessTouchBegin();
    void ProcessTouchEnd();
    void GamePlayBackButtonEvent();
    // The answers to the exit question that the back key asks in a time trial.
    void GoToMainOkButtonEvent();
    void TimeTrialPauseCancelEvent();

    Ref<GameManager> _gameMgr;
    Ref<PlayerController> _playerCtrl;
    Ref<PlayerParameterController> _playerParamCtrl;
    Ref<ReviveUIController> _reviveUICtrl;
    Ref<MarketUIController> _marketUIController;
    Ref<BlacksmithUIController> _blacksmithUICtrl;
    Ref<CharacterStatUICtrl> _characterStatUICtrl;
    Ref<TimeTrialRankUIController> _timeTrialRankUICtrl;
    Ref<TimeTrialRewardUIController> _timeTrialRewardUICtrl;
    float _refreshTime = 0;

    Ref<Button> _adventureModeButton;
    Ref<Button> _timeTrialModeButton;
    Ref<Button> _instantDungeonModeButton;
    Ref<Animator> _adventureStartPanel;
    Ref<Animator> _timeTrialStartPanel;
    Ref<Animator> _instantDungeonStartPanel;
    // The dungeon shares the adventure's side buttons.
    Ref<Rect> _adventureModeUIAnchor;
    Ref<Rect> _timeTrialModeUIAnchor;
    Ref<Image> _ticketUseImage;
    Ref<Image> _inputBlockImage;
    DungeonOpenState _dungeonState = DungeonOpenState::DungeonClose;

    // Entry i belongs to tab i + 1.
    std::array<Ref<Button>, kTabCount> _menuTabButton;
    std::array<Ref<Image>, kTabCount> _menuTabIconImage;
    std::array<Ref<Text>, kTabCount> _menuTabButtonText;
    std::array<Ref<Image>, kTabCount> _newNotiImage;
    Ref<Image> _tabFocusEffectImage;
    // The shop has no backdrop to cover these: its vault is drawn beneath the whole interface.
    std::vector<Ref<Node>> _mainViewUI;
    int _bottomTabIndex = kMainView;

    Ref<Text> _speechBubbleText;
    Ref<TouchArea> _turntableArea;
    // Where the pointer is, and where it was when it last turned the hero.
    Vec2 currPos{0};
    Vec2 oldPos{0};
    Ref<Button> _masterTicketButton;
    Ref<Button> _questButton;
    Ref<Button> _timeTrialRankButton;
    Ref<Button> _timeTrialRewardButton;
    Ref<Button> _gameCenterButton;
    Ref<Button> _achievementButton;
    Ref<Button> _rankButton;
    bool _isGooglePlayButtonOn = false;

    Ref<TouchArea> _runTouchArea;
    Ref<Image> _screenEffectImage;
};

inline GameUIController& Lobby() {
    return *GameUIController::_sharedInstance;
}

}  // namespace ostrela
