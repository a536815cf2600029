/*
 * Plays the hero's part in the boss fight: he arrives by portal or by a hop, settles on a floor,
 * then either strikes the boss or is thrown by him. Each of these steps sets the player's state
 * and leaves the timed part to a Sequence. A strike, and a recovery that he survives, both end in
 * BeginNextTurn, which has the arena lay out new floors and lets him aim again. The fight's flags
 * and the boss himself are reached through Arena().
 */
#include "core/audio/audio_manager.h"
#include "core/data/game_data_manager.h"
#include "gameplay/boss/boss_controller.h"
#include "gameplay/boss/boss_stage_controller.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/quests/quest_ui_controller.h"
#include "gameplay/run/run_host.h"
#include "gameplay/run/run_hud.h"
#include "gameplay/world/camera_controller.h"
#include "platform/animation/animator.h"
#include "platform/animation/particles.h"
#include "platform/physics/body.h"
#include "platform/scene/scenes.h"
#include "platform/scene/tween.h"

namespace ostrela {
namespace {

// From the arena's centre: where the portal opens, and where he steps out of it and comes to stand.
constexpr Vec3 kPortalPlace{0, 1.5f, -5};
constexpr Vec3 kStepOutFrom{0, 0, -4};
constexpr Vec3 kStepOutTo{0, 0, -6};

// Measured from the entrance trigger's position, not from the arena's centre. With a gravity of
// 10, an upward speed of 5 brings him back to his starting height after 1 second, 8 units farther
// on.
constexpr Vec3 kHopStart{0, 0, -5};
constexpr Vec3 kHopVelocity{0, 5, 8};
constexpr float kThrowForce = 43000;

}  // namespace

void PlayerController::BeginArenaFlyIn() {
    PlayMusic(Music::Boss);
    Hud().SetOnOffMinimap(false);
    // The camera is put at its starting place before the arena's camera action moves it on.
    _cameraCtrl->SetBossStageStartAngle(*Arena()._cameraActionTransform);
    Arena().PlayBossStageCameraAction();
}

void PlayerController::PortalGetState() {
    Halt(PlayerState::EntranceBossStage);
    _cameraCtrl->SetFatalityAngle();
    Crouch();
    GameDataManager::AddAchievementCount(AchievementID::EnterBossStage);
    Start(PortalAction());
}

Sequence PlayerController::PortalAction() {
    Lower();
    co_await Seconds(0.3f);
    Stand();
    co_await Seconds(1);
    Cheer();
    co_await Seconds(0.5f);
    _gameUICtrl->ScreenFadeInOut(false);
    co_await Seconds(0.5f);

    _gameUICtrl->ScreenFadeInOut(true);
    // The arena is set up half a second after the first fade call, and its centre is read only
    // afterwards, since the portal and both ends of his walk are placed from it.
    Arena().InitBossStage(BackgroundTheme::Forest);
    const Vec3 centre = Arena().node().position();
    const Ref<Particles> portal = &Spawn("Prefab/Effect/BossStagePortal", centre + kPortalPlace).Get<Particles>();
    BeginArenaFlyIn();
    co_await Seconds(1);
    portal->Play();
    co_await Seconds(1.5f);

    node().SetPosition(centre + kStepOutFrom);
    // He faces away from kForward while he walks from z -4 past the portal at -5 to -6, and turns
    // round only once the boss's entrance is under way.
    node().SetForward(-kForward);
    Tween(node()).Move(centre + kStepOutTo);
    _animator->CrossFade("atk_11", 0.1f);
    co_await Seconds(0.5f);
    Stand();
    co_await Seconds(2.5f);
    portal->Stop();
    Arena().PlayBossEntranceAction();
    co_await Seconds(2);
    portal->node().Destroy();
    node().SetForward(kForward);
}

void PlayerController::EntranceInstantDungeon(Vec3 position) {
    // In this state the collision controller ignores floor contacts, so the end of the hop is not
    // judged as a landing.
    _playerState = PlayerState::EntranceBossStage;
    node().SetPosition(position + kHopStart);
    BeginArenaFlyIn();
    Start(DungeonEntranceAction());
}

Sequence PlayerController::DungeonEntranceAction() {
    node().SetForward(kForward);
    _body->SetVelocity(kHopVelocity);
    // As long as the hop lasts, so that he crouches when he comes down.
    co_await Seconds(1);
    Crouch();
    co_await Seconds(0.5f);
    Stand();
    co_await Seconds(4);
    Arena().PlayBossEntranceAction();
}

void PlayerController::LandingFloorState() {
    _playerState = PlayerState::WaitBossAttackState;
    _body->SetVelocity(kZero);
    PlaySound("Landing");
    _dustEffect->Play();
    Crouch();
    Start(LandingFloorAction());
}

// He stays dynamic for a moment, to settle on the floor.
Sequence PlayerController::LandingFloorAction() {
    co_await Seconds(0.3f);
    // CheckSafeLanding runs after LandingFloorState within the same contact, so _isHeal must be
    // read after the wait. Earlier it could still hold the false that PickSafeFloor put there.
    if (Arena()._isHeal) HealGradually();
    _body->SetKinematic(true);
    Stand();
    TurnToTarget(0.1f);
}

// Called when the boss smashes the floor the hero stands on, provided it was a safe one.
void PlayerController::AttackToBossState() {
    if (_playerState == PlayerState::Death) return;
    Halt(PlayerState::AttackToBoss);
    Start(AttackToBossAction());
}

Sequence PlayerController::AttackToBossAction() {
    co_await WindUpStrike(0.23333f);
    // Half a step forward and down to y 0, because the safe floor had lifted him.
    Tween(node()).Move(WithY(node().position() + 0.5f * node().forward(), 0), 0.1f, Ease::InQuad);
    co_await SwingTrail(0.2f);

    PlayStrikeImpact();
    Quests().ProcessQuestClear(QuestType::ContinuesFatality, 1);
    // The attack buff and the tile's multiplier stack: an attack of 50 with a buff of 2 and a
    // multiplier of 3 makes 300.
    const int damage = BlowDamage(Arena().attackMultiplier());
    Arena()._bossCtrl->HitByPlayer(damage);
    Hud().PlayAttackTextEffect(damage);
    // The damage already contains the attack buff, so it is not applied again here: 5 per cent of
    // 300 gives back 15.
    DrainLife(_paramCtrl->GetHpStolen() * 0.01f * static_cast<float>(damage));
    co_await FollowThrough(1);
    co_await BeginNextTurn();
}

void PlayerController::HitByBoss() {
    // This state is what makes his next contact with an arena floor lead to RecoveryInBossStage.
    _playerState = PlayerState::HitByBoss;
    _animator->CrossFade("damage_00", 0.05f);
    // He was made kinematic after landing, and a kinematic body does not respond to forces.
    _body->SetKinematic(false);
    _body->AddForce(kThrowForce * Normalized(-4.0f * node().forward() + kUp));
    Start(PassThroughGround());
    _hitEffect->Play();
    // A deadly blow is not acted on here; RecoveryInBossStage looks at his life once he has come
    // down.
    TakeBlow(Arena()._bossCtrl->_attack);
    // Being hit uses up an action of each running buff, just as a strike does.
    CountDownAttackBuff();
    CountDownFatalityBuff();
    CountDownGoldBuff();
}

void PlayerController::RecoveryInBossStage() {
    Halt(PlayerState::WaitBossAttackState);
    // The side of a raised floor may have stopped him in the air.
    Tween(node()).MoveY(Arena().node().position().y, 0.2f, Ease::InQuad);
    if (_playerHp > 0) return Start(RecoveryAction());
    SetDieState(false);
    GameDataManager::AddAchievementCount(AchievementID::Death_By_MinosAttack);
}

Sequence PlayerController::RecoveryAction() {
    // The side of a raised floor may have stopped him in the air.
    Lower();
    _animator->CrossFade("idle");
    co_await Seconds(0.5f);
    SetCombo(0);
    co_await BeginNextTurn();
}

// After the last turn, or the boss's death, the arena ends the stage instead.
Sequence PlayerController::BeginNextTurn() {
    Regenerate();
    Arena().PickSafeFloor();
    // PickSafeFloor still lays out floors round a boss who fell before the last turn, so this
    // check is what keeps the hero from being asked to jump again.
    if (Arena()._bossStageTurn >= BossStageController::kTurnLimit || Arena()._bossCtrl->_hp <= 0) co_return;
    _cameraCtrl->SetBossStageWaitInputAngle(*Arena()._centerAnchor);
    co_await Seconds(1);
    // He aims from the centre anchor until LandOnFloor makes the boss his target.
    _nextTargetTransform = Arena()._centerAnchor;
    SetWaitInput(false);
}

void PlayerController::ClearBoss() {
    GameDataManager::AddAchievementCount(AchievementID::KillMinos);
    Start(ClearBossAction());
}

Sequence PlayerController::ClearBossAction() {
    _animator->CrossFade("win");
    co_await Seconds(2);
    _animator->CrossFade("idle");
}

void PlayerController::InstantDungeonClear() {
    _isRunOver = true;
    StoreRunEarnings();
    _gameUICtrl->ChangeGameOverUI();
}

}  // namespace ostrela
