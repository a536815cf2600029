/*
 * Plays the boss's part in a fight as timed sequences of clips, tweens, sounds and waits.
 * BossEntrance settles his level, hit points and attack before he leaps in. Each Attack then
 * counts a turn and runs a charge, during which the attack collider is on and OnTrigger has the
 * floors he meets destroyed. At its end the arena's _isSafeLanding decides whether the hero is
 * struck or strikes back. A blow that he survives leads into an endless sway, which the next
 * Attack or Runaway stops by name.
 */
#include "gameplay/boss/boss_controller.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/constants.h"
#include "core/text/localization_manager.h"
#include "gameplay/boss/arena_floor.h"
#include "gameplay/boss/boss_stage_controller.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/monsters/monster_rules.h"
#include "gameplay/quests/quest_ui_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_host.h"
#include "gameplay/run/run_hud.h"
#include "gameplay/world/camera_controller.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/fields.h"
#include "platform/scene/tween.h"

namespace ostrela {
namespace {

constexpr int kLevelStep = 5;
// Against the strongest monster of his level.
constexpr float kHpFactor = 5.5f;
constexpr float kAttackFactor = 1.8f;

constexpr std::string_view kStunLoop = "StunLoop";
constexpr std::string_view kLeapClip = "skill_01";
// Where in that clip he has reared up and is about to spring.
constexpr float kTakeOffSeconds = 1.5f;
// A charge ends this far short of the hero.
constexpr float kReach = 2;
constexpr float kRecoilDistance = 3;

}  // namespace

int PortalBossLevel(int tileIndex) {
    // The division drops the remainder: stretches 0 to 4 give level 5, and 5 to 9 give level 10.
    return (StretchOfTile(tileIndex) / kLevelStep + 1) * kLevelStep;
}

int BossController::GetMonsterHp(int level) {
    // The cast drops the fraction: a grown value of 101 gives 555 and not 555.5.
    return static_cast<int>(static_cast<float>(GrownHp(Constants::_monsterStartHp[0], level)) * kHpFactor);
}

int BossController::GetMonsterAttack(int level) {
    return static_cast<int>(static_cast<float>(GrownAttack(Constants::_monsterStartAp[0], level)) * kAttackFactor);
}

void BossController::Describe(Fields& fields) {
    fields.Link(FIELD(_attackCollider));
}

void BossController::OnCreate() {
    _animation = &node().Get<Animator>();
}

void BossController::WaitAt(Vec3 position, Quat rotation) {
    node().SetLocalPosition(position);
    node().SetLocalRotation(rotation);
    _animation->Play("idle");
}

void BossController::BossEntrance(const Node& target) {
    const bool isDungeon = CurrentRun()._gameMode == GameMode::InstantDungeon;
    if (isDungeon) {
        // A dungeon's boss takes his level from the hero's at every entrance, while a portal's
        // boss keeps any level that is not 0.
        _bossLevel = DungeonMonsterLevel(Hero()._paramCtrl->_characterLevel);
    } else if (_bossLevel == 0) {
        _bossLevel = PortalBossLevel(Hero()._currTileIndex);
    }
    // The cap comes before the hit points and the attack, because both are worked out from the
    // level.
    _bossLevel = std::min(_bossLevel, kHighestMonsterLevel);
    _name = Localized(isDungeon ? "MONSTER_MINOTAURS_THEME1" : "MONSTER_MINOTAURS_THEME0");
    _maxHp = GetMonsterHp(_bossLevel);
    // One who escaped with 40 points left comes back with 40; one who was killed was left at 0 and
    // starts full.
    if (_hp == 0) _hp = _maxHp;
    _attack = GetMonsterAttack(_bossLevel);

    // AttackAction turns this on for the half second of the charge alone, so the leap in does not
    // sweep the floors with it.
    _attackCollider->SetEnabled(false);
    Start(EntranceAction(target.position()));
}

Sequence BossController::EntranceAction(Vec3 target) {
    Tween(node()).Move(target, 1, Ease::InQuad);
    // The move starts at once, so the clip is entered where he springs and not at its beginning.
    // The leap takes one second, which is also how long the arena's EntranceAction waits before it
    // smashes the centre floors.
    _animation->SetPosition(kLeapClip, kTakeOffSeconds);
    _animation->Play(kLeapClip);
    co_await Seconds(0.6f);
    PlaySound("Minotaur Entrance");
    co_await Seconds(1.4f);
    _animation->CrossFade("normal_01", 0.2f);
    co_await Seconds(1);
    _animation->CrossFade("idle");
    // The hero's point is taken at the boss's own height, so that he turns without tilting.
    Tween(node()).LookAt(WithY(Hero().node().position(), node().position().y), 0.5f);
}

void BossController::Attack() {
    Hud().SetBossLeftTurnUI(++Arena()._bossStageTurn);
    // The sway has no end of its own and would go on fading its clips in over those of the charge.
    Stop(kStunLoop);
    Start(AttackAction());
}

Sequence BossController::AttackAction() {
    // The hero may be standing on a raised floor, but the charge is aimed at ground level, so his
    // height is dropped. With the hero at z = 2 and the boss on the ground at z = 12, the target
    // is z = 4.
    const Vec3 ground = WithY(Hero().node().position(), 0);
    const Vec3 target = ground + kReach * Normalized(node().position() - ground);
    // He faces the hero and not the target, which lies behind him when the hero is within his reach already.
    Tween(node()).LookAt(WithY(ground, node().position().y), 0.3f);
    co_await Seconds(0.5f);
    PlaySound("Minotaur Attack");
    _animation->CrossFade(kLeapClip);
    co_await Seconds(2);
    // On before the move begins, so that floors are met from its first step; the wait below lasts
    // exactly as long as the move.
    _attackCollider->SetEnabled(true);
    Tween(node()).Named("BossAttack").Move(target, 0.5f, Ease::Linear);
    co_await Seconds(0.5f);

    _attackCollider->SetEnabled(false);
    if (!Arena()._isSafeLanding) {
        Hero().HitByBoss();
    } else if (Hero()._playerState != PlayerController::PlayerState::AttackToBoss) {
        // A floor destroyed under the hero during the charge may have cued his blow already, and
        // the check on his state keeps it from being started twice.
        Hero().AttackToBossState();
    }
    _animation->CrossFade("idle");
}

void BossController::OnTrigger(Collider& other) {
    if (other.tag() != "BossStageFloor") return;
    // Half of a floor's height of 5 above its foot. The position is read before DestroyFloor gets
    // the node.
    ArenaFloor::Crash(other.node().position() + 2.5f * kUp);
    CameraRig().CameraShakeOn(Vec3(0.3f), 0.3f);
    Arena().DestroyFloor(other.node());
}

void BossController::HitByPlayer(int damage) {
    // A blow of 50 against 30 points leaves 0 and not -20. The next entrance tests for exactly 0
    // to give him full hit points.
    _hp = std::max(_hp - damage, 0);
    if (_hp > 0) return Start(HitAction());

    Quests().ProcessQuestClear(QuestType::KillMino, 1);
    Arena().BossStageClear();
    Start(DieAction());
}

// A hit plays only the stagger with which his death begins.
void BossController::Recoil(float fadeSeconds) {
    _animation->CrossFade("death_01", fadeSeconds);
    Tween(node()).Move(node().position() - kRecoilDistance * node().forward(), 0.5f, Ease::Linear);
}

Sequence BossController::HitAction() {
    Recoil(0.1f);
    PlaySound(fmt::format("Monster Hit{}", Random().Int(1, 3)));
    co_await Seconds(1);
    // Started under a name, since Attack and Runaway have to stop it from outside the sequence.
    Restart(kStunLoop, StunLoop());
}

// He sways between the ends of two clips.
Sequence BossController::StunLoop() {
    while (true) {
        const std::string clip = fmt::format("skill_0{}", _stunAniIndex);
        _animation->SetPosition(clip, 6);
        _animation->CrossFade(clip, 0.3f);
        // Swaps between skill_02 and skill_03, each entered six seconds in and held for 0.75
        // seconds. The index is a member, so a new sway goes on with the clip that was due.
        _stunAniIndex = _stunAniIndex == 2 ? 3 : 2;
        co_await Seconds(0.75f);
    }
}

Sequence BossController::DieAction() {
    Recoil(0.3f);
    PlaySound("Minotaur Kill");
    co_await Seconds(3);
    Tween(node()).MoveLocalY(-5, 1, Ease::Linear);
}

void BossController::Runaway() {
    Stop(kStunLoop);
    Start(RunawayAction());
}

Sequence BossController::RunawayAction() {
    _animation->CrossFade("normal_01");
    PlaySound("Minotaur Escape");
    co_await Seconds(1.3f);
    _animation->SetPosition(kLeapClip, kTakeOffSeconds);
    _animation->CrossFade(kLeapClip, 0.5f);
    Tween(node()).LookAt(node().position() - node().right(), 0.3f);
    co_await Seconds(0.5f);
    // The turn takes 0.3 of the 0.5 seconds waited, so forward() is already his new heading, a
    // quarter turn to his left. He ends 15 units along it and 15 up.
    Tween(node()).Move(node().position() + 15.0f * (node().forward() + node().up()), 1, Ease::OutQuad);
}

}  // namespace ostrela
