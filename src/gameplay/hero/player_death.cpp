/*
 * Carries the hero from a deadly fall or blow to the result screen, or back into the run.
 * SetDieState settles everything at once: the pose, the statistics, the earnings and the death
 * state. DeathAction then takes its time over the music, the record display and the fade to grey
 * before it shows the result or offers a revive. An accepted offer goes through a rewarded video
 * to ReviveAction, which restores the picture and the hit points and drops him where he last
 * touched a tile.
 */
#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/data/game_data_manager.h"
#include "core/data/waypoint_rules.h"
#include "core/services/achievements.h"
#include "core/services/rewarded_ad_manager.h"
#include "core/ui/android_back_button_manager.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/hero/ragdoll.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_host.h"
#include "gameplay/run/run_hud.h"
#include "gameplay/world/camera_controller.h"
#include "platform/animation/animator.h"
#include "platform/animation/particles.h"
#include "platform/base/log.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/services/analytics.h"
#include "server/account/authorize_manager.h"

namespace ostrela {
namespace {

void CountDeath(bool isFall) {
    SendAnalyticsEvent("Game", "Cause of Death", isFall ? "Fall" : "Be attacked");
    const bool isDungeon = CurrentRun()._gameMode == GameMode::InstantDungeon;
    const bool isBossStage = CurrentRun()._isBossStage;
    // The first match wins, so a fall in the dungeon's boss stage counts as a death by its boss. A
    // blow outside the dungeon counts for no achievement.
    if (isDungeon && isBossStage) {
        GameDataManager::AddAchievementCount(AchievementID::RiverOfFlame_Death_By_Boss);
    } else if (isFall) {
        GameDataManager::AddAchievementCount(isBossStage ? AchievementID::Death_By_MinosFall
                                                         : AchievementID::Death_Fall_InField);
    } else if (isDungeon) {
        GameDataManager::AddAchievementCount(AchievementID::RiverOfFlame_Death_By_Monster);
    }
}

// A player who keeps failing to reach the next waypoint finds it a little nearer each time.
void BringWaypointNearer() {
    const int distance = GameDataManager::GetInt(GameDataID::WaypointDistance);
    const int shortened = ShortenedWaypointDistance(distance);
    if (shortened != distance) GameDataManager::SetGameData(GameDataID::WaypointDistance, shortened);
}

Sequence FadeToGrey() {
    // Saturation falls by one per second, so the fade takes about a second at any frame rate. With
    // frames of 0.3 seconds it shows 1, 0.7, 0.4 and 0.1, and the line after the loop sets the
    // exact 0.
    for (float saturation = 1; saturation > 0; saturation -= Time::Delta()) {
        CameraRig().camera().SetSaturation(saturation);
        co_await NextFrame();
    }
    CameraRig().camera().SetSaturation(0);
}

Sequence ShowResultAfter(float seconds) {
    co_await Seconds(seconds);
    Host().ChangeGameOverUI();
}

}  // namespace

void PlayerController::DieByFalling() {
    if (GameDataManager::GetIsTutorialClear()) {
        SetDieState(true);
    } else {
        SetTutorialDieState();
    }
}

void PlayerController::SetDieState(bool isRagdoll) {
    // Several causes can strike at nearly the same time. EnterDeath sets this state within the
    // same call, so a later one neither reports the run nor stores its earnings again.
    if (_playerState == PlayerState::Death) return;

    if (isRagdoll) {
        Collapse();
        PlaySound("DeathFall");
    } else {
        _animator->CrossFade("death_00");
        _body->SetKinematic(true);
        PlaySound("Death");
    }
    // The ragdoll flag stands for a fall here, so running out of time, which also passes true, is
    // counted as one.
    CountDeath(isRagdoll);
    ReportRun();
    _isRunOver = true;
    StoreRunEarnings();
    EnterDeath();
    GameManager::FailQuestsOfThisRun();
    if (!CurrentRun()._isGetWaypoint) BringWaypointNearer();
    // The back key stays off until ReviveAction turns it on again.
    BackKey()._isEnabled = false;
    Start(DeathAction());
}

void PlayerController::Collapse() {
    // The target's pillar turns solid, so that the limp body strikes it.
    Collider* pillar = _nextTargetTransform ? _nextTargetTransform->Root().TryGet<Collider>() : nullptr;
    if (pillar) pillar->SetEnabled(true);
    SetOnOffRagdoll(true);
    // A clip that went on playing would keep posing the bones against the ragdoll.
    _animator->Stop();
}

void PlayerController::SetOnOffRagdoll(bool isOn) {
    // The velocity is read before the body turns kinematic, so that the limp body can carry on his
    // flight.
    SetRagdoll(node(), isOn, _body->velocity());
    // The body stays kinematic even when the ragdoll is switched off; the next jump sets it free.
    _body->SetKinematic(true);
    _collider->SetEnabled(!isOn);
}

void PlayerController::EnterDeath() {
    // Leaving the input states also stops a charge in progress, as OnFrame and the touch handlers
    // test for them. A gradual heal ends as well, since he is no longer alive.
    _playerState = PlayerState::Death;
    _cameraCtrl->SetDeathAngle();
    _jumpingGaugeUI->SetShown(false);
    _fatalityBound->SetShown(false);
}

void PlayerController::ReportRun() const {
    SendAnalyticsEvent("Game", "Move Count", CurrentRun()._clearCount);
    SendAnalyticsEvent("Game", "Small Chest Count", std::ranges::count(_earnedChestList, ChestType::Small));
    SendAnalyticsEvent("Game", "Large Chest Count", std::ranges::count(_earnedChestList, ChestType::Large));
    SendAnalyticsEvent("Game", "Master Ticket Count", _masterTicketCount);

    // A time trial is scored by how far along z he got, a normal run by the index of his last
    // tile. Other modes post no score.
    if (CurrentRun()._gameMode == GameMode::TimeTrial) {
        Log::Debug("{} / {} / {} / {}", _normalAttackCnt, _fatalityCnt, _haymakerCnt, _timeTrialDuration);
        AuthorizeManager::GetSharedInstance().PostTimeTrialScore(node().position().z, _normalAttackCnt, _fatalityCnt,
                                                                 _haymakerCnt, _timeTrialDuration);
    } else if (CurrentRun()._gameMode == GameMode::Normal) {
        ReportLeaderboardScore(_currTileIndex);
    }
}

Sequence PlayerController::DeathAction() {
    co_await Seconds(1);
    PlayMusic(Music::Death);
    _gameUICtrl->SetOnOffPlayUI(false);

    const GameMode mode = CurrentRun()._gameMode;
    if (mode == GameMode::Normal) Hud().SetOnRecordUI();
    if (mode == GameMode::TimeTrial) Hud().SetOnTimeTrialRecordUI();
    co_await FadeToGrey();

    // One revive is offered per run, in the dungeon and before its boss stage.
    if (mode == GameMode::InstantDungeon && !CurrentRun()._isBossStage && _reviveCount == 0) {
        _reviveCount = 1;
        // ShowGauge subtracts this from the clear count. If he dies after 12 cleared actions, the
        // next gauge gets the speed for 12 - 12 = 0, that of a first jump.
        _reviveIndex = CurrentRun()._clearCount;
        OfferRevive();
    } else {
        // The result comes about five seconds after the death: one of waiting, about one of fading
        // and these three.
        co_await ShowResultAfter(3);
    }
}

void PlayerController::OfferRevive() {
    _gameUICtrl->SetOnReviveUIController({this, &PlayerController::ReviveOkButtonEvent},
                                         {this, &PlayerController::ReviveCancelButtonEvent});
}

void PlayerController::ReviveOkButtonEvent() {
    const auto revive = [this] {
        _gameUICtrl->SetOffReviveUI();
        Start(ReviveAction());
    };
    const auto apologise = [this] {
        _gameUICtrl->SetOffReviveUI();
        ShowNoVideoPopup({this, &PlayerController::ReviveAdOkEvent});
    };
    // The first callback brings him back; the second tells the player that there was no video.
    RewardedAdManager::GetSharedInstance().ShowVideoAds({this, revive}, {this, apologise});
}

void PlayerController::ReviveCancelButtonEvent() {
    Start(ShowResultAfter(1));
}

void PlayerController::ReviveAdOkEvent() {
    // A missing video does not use up the revive: the offer returns without passing the count in
    // DeathAction again.
    OfferRevive();
}

Sequence PlayerController::ReviveAction() {
    _isRunOver = false;
    _cameraCtrl->camera().SetSaturation(1);
    _cameraCtrl->SetWaypointStartActionAngle();
    // He starts out of sight above the spot, so that step 1 can drop him into view.
    node().SetPosition(_revivePos + kTeleportHeight * kUp);
    _playerHp = _paramCtrl->GetHealth();
    ReviveTutorialDieState();
    _animator->Play("idle");
    _gameUICtrl->ScreenFadeInOut(true);
    PlayMusic(Music::Run);
    Spawn("Prefab/Effect/TeleportEffectParticle", _revivePos + 7.0f * kUp).Get<Particles>().Play();
    co_await Seconds(0.5f);
    PlaySound("Teleport");
    co_await Seconds(0.5f);
    // The drop starts one second in and lasts half a second, so the cheer at 1.2 seconds begins
    // while he is still in the air. He stands from 2.7 seconds and the controls return at 3.7.
    PlayWaypointStartAction(1);
    co_await Seconds(0.2f);
    PlayWaypointStartAction(2);
    co_await Seconds(1.5f);
    PlayWaypointStartAction(3);
    co_await Seconds(1);

    _gameUICtrl->SetOnOffPlayUI(true);
    BackKey()._isEnabled = true;
    CurrentRun().SetTarget(false);
}

}  // namespace ostrela
