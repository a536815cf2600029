// The three ways in which a run starts.

#include "core/audio/audio_manager.h"
#include "core/data/game_data_manager.h"
#include "core/ui/android_back_button_manager.h"
#include "gameplay/boss/boss_stage_controller.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/hero/weapon_trail_controller.h"
#include "gameplay/path/path_rules.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_host.h"
#include "gameplay/run/run_hud.h"
#include "gameplay/world/background_manager.h"
#include "gameplay/world/camera_controller.h"
#include "platform/animation/particles.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/physics/collider.h"

namespace ostrela {
namespace {

// SetStartTile gives a time trial this index instead of drawing a gap, which puts the event tile
// far beyond the first targets.
constexpr int kNoEventTile = 999999;
constexpr Vec3 kAboveTheStart{0, 30, 0};

}  // namespace

void GameManager::StartFromPlatform() {
    PlayMusic(Music::Run);
    SetStartTile(false);
    if (Hero()._isInfiniteTrail) Hero()._attackTrail->TrailEffectOn(true);
    _gameUICtrl->ChangePlayUI();
    SetTarget(true);
    Hud().SetOnOffMinimap(true);
}

void GameManager::SetWaypointStart(bool isRestart) {
    BackKey()._isEnabled = false;
    Start(WaypointStartAction(isRestart));
}

// The mode is set before the sequence starts, because SetStartTile and TeleportIn read it to
// choose the event gap and the minimap.
void GameManager::InstantDungeonStart(BackgroundTheme theme) {
    BackKey()._isEnabled = false;
    _gameMode = GameMode::InstantDungeon;
    Start(InstantDungeonStartAction(theme));
}

// PlaceArrivalTile has to come first, since it moves _currTargetIndex and the event tile is
// counted from there. With a waypoint tile of 40 the target becomes 41, and a gap of 5 puts the
// event tile at 46.
void GameManager::SetStartTile(bool isWaypointStart) {
    if (isWaypointStart) PlaceArrivalTile();
    _eventTileIndex = _gameMode == GameMode::TimeTrial ? kNoEventTile : _currTargetIndex + DrawEventGap();
    GenerateTargetTile();
}

// Takes the start platform's place. It is no part of the path, and nothing can land on it.
void GameManager::PlaceArrivalTile() {
    Hero()._currTileIndex = WaypointTile();
    _startTargetIndex = _currTargetIndex = Hero()._currTileIndex + 1;

    // PlayTeleport reads this member on each call, so its effect plays at the old tile in
    // TeleportAway and at the new one in TeleportIn.
    _startWaypointTile->Destroy();
    _startWaypointTile = &CreateTile(TileType::Waypoint, {0, kWaypointFootY, 0});
    _startWaypointTile->Get<Collider>("Waypoint").SetEnabled(false);
    _startWaypointTile->Get<Particles>("WaypointEffectParticle").Play();
    _backgroundManager->SetThemeWaypointStart();
}

Sequence GameManager::WaypointStartAction(bool isRestart) {
    if (isRestart) {
        _playerTransform->SetPosition(kAboveTheStart);
    } else {
        co_await TeleportAway();
    }
    CutToArrival();
    // The time trial's theme has to be current before SetStartTile, because SetThemeWaypointStart
    // goes by it and leaves a time trial's strip where it was laid.
    if (_gameMode == GameMode::TimeTrial) {
        Log::Debug("Set Background Theme : {}", EnumName(_gameMode));
        _backgroundManager->InitThemeBackground(BackgroundTheme::TimeTrial);
    }
    SetStartTile(true);
    co_await TeleportIn();
}

Sequence GameManager::InstantDungeonStartAction(BackgroundTheme theme) {
    co_await TeleportAway();
    // No wait comes between the cut and SetStartTile, so the scenery and the tile change in one
    // go.
    CutToArrival();
    _backgroundManager->InitThemeBackground(theme);
    SetStartTile(true);
    Arena().InitBossStage(theme);
    co_await TeleportIn();
}

// Takes 2.8 seconds and ends in the dark: the last wait gives the fade-out its time, so that the
// caller can swap tiles and scenery unseen.
Sequence GameManager::TeleportAway() {
    co_await Seconds(0.5f);
    PlayTeleport();
    co_await Seconds(0.5f);
    Hero().PlayWaypointStartAction(0);
    co_await Seconds(1.5f);
    _gameUICtrl->ScreenFadeInOut(false);
    co_await Seconds(0.3f);
}

void GameManager::CutToArrival() {
    _cameraCtrl->SetWaypointStartActionAngle();
    _gameUICtrl->ScreenFadeInOut(true);
    PlayMusic(Music::Run);
}

// The hero drops onto the arrival tile, cheers, and gets his first target.
Sequence GameManager::TeleportIn() {
    co_await Seconds(0.5f);
    PlayTeleport();
    co_await Seconds(0.5f);
    Hero().PlayWaypointStartAction(1);
    co_await Seconds(0.2f);
    Hero().PlayWaypointStartAction(2);
    co_await Seconds(1.5f);
    Hero().PlayWaypointStartAction(3);
    co_await Seconds(1);

    // The play display and the target follow the last step of the arrival, 3.7 seconds in.
    _gameUICtrl->ChangePlayUI();
    if (_gameMode != GameMode::TimeTrial) Hud().SetOnOffMinimap(true);
    SetTarget(false);
    Hud().SetProgressUI();
}

void GameManager::PlayTeleport() const {
    _startWaypointTile->Get<Particles>("TeleportEffectParticle").Play();
    PlaySound("Teleport");
}

}  // namespace ostrela
