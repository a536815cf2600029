/*
 * Opens the game scene and answers the back key with a question before quitting. OnCreate sets up
 * what the rest relies on: the shared instance, the normal flow of time and the chosen mode.
 * OnStart then resets the quests tied to one run, builds the forest and hands over to OpenScene,
 * which picks the tutorial, a new run or the lobby from the stored flags.
 */
#include "gameplay/run/game_manager.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data_manager.h"
#include "core/equipment/equipment_info_manager.h"
#include "core/services/ad_mob_manager.h"
#include "core/services/rewarded_ad_manager.h"
#include "core/text/localization_manager.h"
#include "core/ui/android_back_button_manager.h"
#include "core/ui/popup_ui_controller.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/quests/quest_ui_controller.h"
#include "gameplay/run/run_host.h"
#include "gameplay/run/run_hud.h"
#include "gameplay/world/background_manager.h"
#include "gameplay/world/camera_controller.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/scene/fields.h"
#include "platform/scene/resources.h"
#include "platform/scene/time.h"
#include "platform/storage/settings_store.h"

namespace ostrela {
namespace {

constexpr int kFramesPerSecond = 60;

bool HasReachedAWaypoint() {
    return GameDataManager::GetInt(GameDataID::WaypointLevel) > 0;
}

}  // namespace

void GameManager::Describe(Fields& fields) {
    fields.Link(FIELD(_backgroundManager));
    fields.Link(FIELD(_gameUICtrl));
    fields.Link(FIELD(_cameraCtrl));
}

void GameManager::OnCreate() {
    Resources::FreeUnused();
    // CurrentRun() follows this reference without a check, so it has to be set before anything
    // asks for the run.
    _sharedIntance = this;
    Time::SetTargetFrameRate(kFramesPerSecond);
    // The scene before may have been left from a pause menu.
    Time::SetScale(1);
    _gameMode = GameDataManager::GetSelectedMode();

    EquipmentInfoManager::GetSharedInstance();
    AdMobManager::GetSharedInstance();
    RewardedAdManager::GetSharedInstance();
}

void GameManager::OnStart() {
    _playerTransform = &Hero().node();
    // Each run is a new scene, so a reset here also covers a run that was left before its end.
    FailQuestsOfThisRun();
    AudioManager::GetSharedInstance().RegisterSoundTable(*_playerTransform);
    BackKey().SetBackButtonEvent({this, &GameManager::MainBackButtonEvent});
    Hero().SetPlayerStat();
    _cameraCtrl->SetTheme(BackgroundTheme::Forest);
    _startWaypointTile = _backgroundManager->InitThemeBackground(BackgroundTheme::Forest);
    PlayMusic(Music::Lobby);

    // This has to come before OpenScene, which reads the flag and would otherwise send a player
    // with a waypoint into the tutorial.
    if (HasReachedAWaypoint()) GameDataManager::SetIsTutorialClear(true);
    OpenScene();

    if (Store().GetInt(StoredKey::kIsRestore) == 1) {
        Log::Debug("Restore Popup Open");
        Popup().SetOnOkPopupUI(Localized("POPUP_RESTORE_TITLE"), Localized("POPUP_RESTORE"));
    }
}

// On the tutorial, on a new run, or else on the lobby, which is how the scene is laid out.
void GameManager::OpenScene() {
    // The tutorial goes before a wanted restart: until it is cleared, neither a new run nor the
    // lobby opens.
    if (!GameDataManager::GetIsTutorialClear()) {
        _gameUICtrl->ChangePlayUI();
        Hud().SetProgressUI();
        SetStartTile(false);
        SetTarget(true);
        return;
    }
    if (Store().GetInt(StoredKey::kIsRestart) != 1) return;

    // The request is used up before the run starts; left at 1, it would start a run again the next
    // time the scene opens, where the lobby is due.
    Store().SetInt(StoredKey::kIsRestart, 0);
    // Only the waypoint start builds the time trial's world.
    if (HasReachedAWaypoint() || _gameMode == GameMode::TimeTrial) {
        _gameUICtrl->_menuUIPanel->SetShown(false);
        SetWaypointStart(true);
    } else {
        StartFromPlatform();
    }
}

void GameManager::FailQuestsOfThisRun() {
    // A new kind of quest that must be finished within one run has to be added here, or its count
    // would carry over into the next. A kind that no slot holds changes nothing.
    for (const QuestType kind :
         {QuestType::ContinuesKill, QuestType::ContinuesFatality, QuestType::FatalityAttackInThisGame,
          QuestType::KillTheMonsterInThisGame, QuestType::KillTheParticularMonsterInThisGame}) {
        Quests().ProcessQuestFailed(kind);
    }
}

void GameManager::MainBackButtonEvent() {
    // Nothing quits here; that happens only when the popup calls QuitButtonEvent.
    Popup().SetOnSelectPopupUI(Localized("POPUP_ANDROID_QUIT_TITLE"), Localized("POPUP_ANDROID_QUIT_TEXT"),
                               {this, &GameManager::QuitButtonEvent});
}

void GameManager::QuitButtonEvent() {
    Engine::Get().Quit();
}

}  // namespace ostrela
