/*
 * Plays the hero's attacks on monsters and pays out their results. A Normal blow dashes in, trades
 * damage with the monster and resets the combo; a Fatality or Haymaker slays without a
 * counter-blow and raises it. Both roads count down the buffs, add to the run's clear count and,
 * if he lives, end in ResumeRun. The target stays in _nextTargetTransform throughout, so the next
 * one must not be asked for earlier. The wind-up, swing, impact and follow-through also serve the
 * strike on the boss.
 */
#include "core/audio/audio_manager.h"
#include "core/constants.h"
#include "core/data/game_data_manager.h"
#include "core/data/progress_limits.h"
#include "gameplay/hero/hero_rules.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/hero/weapon_trail_controller.h"
#include "gameplay/monsters/monster_controller.h"
#include "gameplay/quests/quest_ui_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_host.h"
#include "gameplay/run/run_hud.h"
#include "gameplay/world/camera_controller.h"
#include "platform/animation/animator.h"
#include "platform/animation/particles.h"
#include "platform/base/enum_names.h"
#include "platform/scene/tween.h"

namespace ostrela {
namespace {

constexpr float kDashSpeed = 7;
// How far short of the monster the dash ends.
constexpr float kSwordReach = 1.5f;

// By MonsterType.
constexpr AchievementID kDeathCounters[] = {AchievementID::Death_By_Goblin, AchievementID::Death_By_Frog,
                                            AchievementID::Death_By_Skeleton};

void AddBonusTime(Blow blow) {
    GameManager& run = CurrentRun();
    if (run._gameMode != GameMode::TimeTrial) return;
    // Once the clock has run out, a kill no longer adds seconds, though a Haymaker still earns its
    // gem.
    if (run._timeTrialRemainTime > 0) {
        // Indexed by the order of Blow: Normal, Fatality, Haymaker.
        const float seconds = Constants::_timeTrialBonusTime[Index(blow)];
        Hud().PlayTimeTrialBonusTimeTextEffect(seconds);
        run._timeTrialRemainTime += seconds;
    }
    if (blow == Blow::Haymaker) run.AddTimeTrialGem(kYellowGem);
}

// In per cent of his attack.
float LifeDrainAgainst(MonsterType kind, const PlayerParameterController& stats) {
    // Each level of the white gem adds half a per cent against skeletons only: level 3 adds 1.5.
    const float bonus = kind == MonsterType::Skeleton ? 0.5f * static_cast<float>(stats._gemLevel[kWhiteGem]) : 0;
    return stats.GetHpStolen() + bonus;
}

}  // namespace

MonsterController& PlayerController::TargetMonster() const {
    // The target must be a monster's node.
    return _nextTargetTransform->Get<MonsterController>();
}

float PlayerController::StrikeReach(const MonsterController& monster) const {
    // The buff widens only the hero's own radius: 1.5 doubled plus a monster's 0.5 gives 3.5, not
    // 4.
    return _fatalityRadius * _fatalityBonus + monster._boundRadius;
}

int PlayerController::BlowDamage(int multiplier) const {
    // Made whole once, after all the factors, so fractions are not lost in between.
    return WholeCount(_attackBonus * static_cast<float>(_paramCtrl->GetAttack()) * static_cast<float>(multiplier));
}

void PlayerController::SetCombo(int count) {
    CurrentRun()._comboCount = count;
    Hud().SetComboCountUI(count);
}

// Ends at the moment of the blow.
Sequence PlayerController::SwingTrail(float seconds) {
    _attackTrail->TrailEffectOn(true);
    // An endless trail is neither shortened nor switched off here.
    if (!_isInfiniteTrail) _attackTrail->SetTrailEffectLifeTime(0.1f);
    co_await Seconds(seconds);
    if (!_isInfiniteTrail) _attackTrail->TrailEffectOn(false);
}

void PlayerController::SetAttackState() {
    Halt(PlayerState::Attack);
    Crouch();
    GameDataManager::AddAchievementCount(AchievementID::SuccessNormalAttack);
    Start(DashToMonster());
}

// Ends at the moment at which both blows fall.
Sequence PlayerController::DashAndSwing() {
    _animator->CrossFade("atk_11", 0.1f);
    // Height is dropped before the distance is measured, so that it does not lengthen the dash.
    node().SetPosition(WithY(node().position(), 0));
    TurnToTarget(0.1f);
    const Vec3 monster = _nextTargetTransform->position();
    // A point on the line from the monster to the hero. From 5 units away he covers 3.5, which
    // takes half a second, and the swing starts after a quarter. From closer than 1.5 he backs off
    // to that distance.
    const Vec3 dashPoint = monster + kSwordReach * Normalized(node().position() - monster);
    const float seconds = glm::distance(node().position(), dashPoint) / kDashSpeed;
    Tween(node()).Move(dashPoint, seconds, Ease::OutQuad);
    co_await Seconds(seconds / 2);

    _animator->CrossFade("atk_04", 0.1f);
    PlaySound("AttackNormal");
    // The monster starts its swing together with his, and both are due 0.3 seconds later.
    TargetMonster().Attack();
    co_await Seconds(0.1f);
    co_await SwingTrail(0.2f);
    _hitEffect->Play();
}

Sequence PlayerController::DashToMonster() {
    Tween(node()).MoveY(0, 0.1f, Ease::Linear);
    TargetMonster().NoticePlayer();
    co_await Seconds(0.3f);
    co_await DashAndSwing();

    // Worked out before the attack buff is counted down, so its last action still strikes with the
    // bonus.
    const int damage = BlowDamage();
    // The return value is the damage the monster deals back. A time trial only shows the effect
    // and takes no life for it.
    const int counterBlow = TargetMonster().HitByPlayer(damage);
    if (CurrentRun()._gameMode == GameMode::TimeTrial) {
        Hud().PlayDamageEffect();
    } else {
        TakeBlow(counterBlow);
        Hud().PlayAttackTextEffect(damage);
    }
    CountDownAttackBuff();
    bool isLevelUp = false;
    // A hero killed by the counter-blow gets no reward, even if the monster fell too.
    if (_playerHp > 0 && TargetMonster()._hp <= 0) {
        AddBonusTime(Blow::Normal);
        RollGold(KillGoldFactor());
        isLevelUp = GrantExperience();
    }
    CountDownGoldBuff();
    CountDownFatalityBuff();
    co_await Seconds(0.2f);

    // Death ends the sequence here, before the clear count rises and the next target is asked for.
    if (_playerHp <= 0) {
        GameDataManager::AddAchievementCount(kDeathCounters[Index(TargetMonster()._monsterType)]);
        SetDieState(false);
        co_return;
    }
    _animator->CrossFade("idle");
    co_await Seconds(0.5f);

    // Counts the action whether or not the monster fell.
    ++CurrentRun()._clearCount;
    SetCombo(0);
    co_await ResumeRun(isLevelUp);
}

void PlayerController::FatalityAttackState(bool isHaymaker) {
    Halt(PlayerState::FatalityAttackState);
    GameDataManager::AddAchievementCount(isHaymaker ? AchievementID::SuccessHaymaker : AchievementID::SuccessFatality);
    Start(FatalityAttack(isHaymaker));
}

// Ends when the blade begins to come down, that long after the whoosh.
Sequence PlayerController::WindUpStrike(float seconds) {
    _animator->CrossFade("skill3_00", 0.1f);
    co_await Seconds(0.2f);
    PlaySound("FatalitySwing");
    co_await Seconds(seconds);
}

// Ends at the moment of the blow.
Sequence PlayerController::StrikeAtMonster(float swingSeconds) {
    _cameraCtrl->SetFatalityAngle();
    Lower();
    TurnToTarget(0.1f);
    co_await WindUpStrike(0.3f);
    co_await SwingTrail(swingSeconds);
}

void PlayerController::PlayStrikeImpact() {
    PlaySound("FatalityEffect");
    _cameraCtrl->CameraShakeOn({0, -1.5f, 0}, 0.05f);
    (_isInfiniteTrail ? _candyFatalityEffect : _fatalityEffect)->Play();
}

void PlayerController::SlayTarget(bool isHaymaker) {
    PlayStrikeImpact();
    TargetMonster().FataltiyByPlayer(isHaymaker);
    // The text appears at the place of _fatalityEffect even when the candy effect was the one
    // played.
    Hud().PlayFatalityTextEffect(_fatalityEffect->node().position(), isHaymaker);
}

Sequence PlayerController::FatalityAttack(bool isHaymaker) {
    co_await StrikeAtMonster(0.1f);

    // Facing nearly the same way means that he stands behind the monster: 30 degrees apart counts,
    // face to face at 180 does not.
    const bool isFromBehind = AngleBetween(_nextTargetTransform->forward(), node().forward()) < 90;
    if (isFromBehind) Quests().ProcessQuestClear(QuestType::BehindAttack, 1);
    if (isHaymaker) Quests().ProcessQuestClear(QuestType::Haymaker, 1);
    AddBonusTime(isHaymaker ? Blow::Haymaker : Blow::Fatality);
    SlayTarget(isHaymaker);
    const bool isLevelUp = GrantExperience();
    // The type is read after the monster has been slain, so its node must outlast the blow.
    const float percent = LifeDrainAgainst(TargetMonster()._monsterType, *_paramCtrl);
    // The buff is applied by hand here, since GetAttack comes without it: 4 per cent of 50,
    // doubled, gives 4. FollowThrough may end the buff, so this comes first.
    DrainLife(_attackBonus * (percent * 0.01f * static_cast<float>(_paramCtrl->GetAttack())));
    ++CurrentRun()._clearCount;
    co_await FollowThrough(KillGoldFactor());
    co_await ResumeRun(isLevelUp);
}

// What follows the blow of every strike, on a tile or on the boss.
Sequence PlayerController::FollowThrough(float goldFactor) {
    CountDownAttackBuff();
    co_await Seconds(0.1f);

    // Gold is rolled before its buff is counted down, so the tenth action still profits.
    RollGold(goldFactor);
    CountDownGoldBuff();
    SetCombo(CurrentRun()._comboCount + 1);
    _animator->CrossFade("idle");
    CountDownFatalityBuff();
    co_await Seconds(0.5f);
}

// After a level-up it is the level-up window that asks for the next target.
Sequence PlayerController::ResumeRun(bool isLevelUp) {
    // A level-up skips AskForNextTarget, because asking here as well would do it twice.
    if (isLevelUp) {
        Cheer();
        co_await Seconds(2);
        _animator->CrossFade("idle");
    } else {
        AskForNextTarget();
    }
    co_await Seconds(0.5f);
    Regenerate();
}

}  // namespace ostrela
