/*
 * Runs a monster from its placing on a tile to its death or flight. SetMonster or
 * SetTutorialMonster fills in level, health, attack and bound through SetUp, with the numbers of
 * its kind taken from kTraits. HitByPlayer takes health and leads to death or to an escape through
 * a portal, while FataltiyByPlayer kills outright. Both report to the quests and start a timed
 * sequence. RegenerateMonster stops whatever is running and restores the pose and health that
 * SetUp recorded.
 */
#include "gameplay/monsters/monster_controller.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/constants.h"
#include "core/data/game_data_manager.h"
#include "core/services/achievements.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/monsters/monster_rules.h"
#include "gameplay/quests/quest_ui_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_host.h"
#include "platform/animation/animator.h"
#include "platform/animation/particles.h"
#include "platform/base/enum_names.h"
#include "platform/base/random.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"
#include "platform/scene/tween.h"

namespace ostrela {
namespace {

// What sets one kind of monster apart.
struct Traits {
    int startHp;
    int startAttack;
    float diameter;
    std::string_view alertClip;
    // The strike begins partway into its clip, so that it lands together with the hero's: so many seconds in, or
    // that share of the clip.
    std::string_view strikeClip;
    float strikeStart;
    // Chooses the unit of strikeStart: the Goblin's 0.5 is half a second, the Skeleton's 0.7 is
    // seven tenths of the clip.
    bool isStrikeStartShare;
    std::string_view strikeSound;
    std::string_view deathSound;
    AchievementID killCounter;
    Achievement achievement;
};

// By MonsterType.
constexpr Traits kTraits[] = {
    {Constants::_monsterStartHp[1], Constants::_monsterStartAp[1], Constants::_monsterDiameter[1], "A_discover",
     "A_hit_01", 0.5f, false, "GoblinAttack", "GoblinDeath", AchievementID::KillGoblin, Achievement::HundredGoblins},
    {Constants::_monsterStartHp[2], Constants::_monsterStartAp[1], Constants::_monsterDiameter[0], "A_jump", "A_hit_03",
     0.3f, false, "FrogAttack", "FrogDeath", AchievementID::KillFrog, Achievement::HundredFrogs},
    {Constants::_monsterStartHp[1], Constants::_monsterStartAp[0], Constants::_monsterDiameter[2], "A_discover",
     "A_hit_01", 0.7f, true, "Skeleton Attack", "Skeleton Death", AchievementID::KillSkeleton,
     Achievement::HundredSkeletons},
};

constexpr std::string_view kIdleClip = "A_idle";

// The index is not checked, so a new MonsterType needs its row in kTraits at the same position.
const Traits& TraitsOf(MonsterType kind) {
    return kTraits[Index(kind)];
}

int DrawLevel(int tileIndex) {
    if (CurrentRun()._gameMode == GameMode::TimeTrial) return 1;
    if (CurrentRun()._gameMode == GameMode::InstantDungeon) {
        return DungeonMonsterLevel(Hero()._paramCtrl->_characterLevel);
    }
    const int stretch = StretchOfTile(tileIndex);
    // On stretch 1 the draw starts at -1, and the clamp turns whatever falls below 1 into level 1.
    return std::clamp(Random().Int(stretch - 2, stretch + 1), 1, kHighestMonsterLevel);
}

int64_t ExpValue(MonsterType kind, int level) {
    const PlayerParameterController& hero = *Hero()._paramCtrl;
    // The lower of the two levels counts, so a monster above the hero's level pays no more than
    // one at his own. Levels start at 1 and the table at 0: hero 3 against monster 5 reads entry
    // 2.
    const int64_t exp = Constants::_monsterExp[std::min(hero._characterLevel, level) - 1];
    if (kind != MonsterType::Frog) return exp;
    // Each green gem level adds 3 per cent, and the fraction is cut off: 110 at gem level 5 is
    // 126.5 and pays 126.
    return static_cast<int64_t>(static_cast<float>(exp) * (1 + 0.03f * static_cast<float>(hero._gemLevel[kGreenGem])));
}

void AdvanceQuests(std::initializer_list<QuestType> kinds) {
    for (const QuestType kind : kinds) Quests().ProcessQuestClear(kind, 1);
}

void ReportKillOf(MonsterType kind) {
    if (GameDataManager::GetQuestMonsterType() != kind) return;
    AdvanceQuests({QuestType::KillTheParticularMonster, QuestType::KillTheParticularMonsterInThisGame});
}

}  // namespace

void MonsterController::Describe(Fields& fields) {
    fields.Required(FIELD(_monsterType));
    fields.Required(FIELD(_themeType));
    fields.Link(FIELD(_boundEffect));
}

void MonsterController::OnBound() {
    _animator = &node().Get<Animator>();
}

int MonsterController::GetMonsterHp(int level) const {
    return GrownHp(TraitsOf(_monsterType).startHp, level);
}

int MonsterController::GetMonsterAttack(int level) const {
    return GrownAttack(TraitsOf(_monsterType).startAttack, level);
}

void MonsterController::SetUp(Node& playerTransform, int level, float diameter) {
    _playerTransform = &playerTransform;
    // RegenerateMonster returns to the pose of this moment, so the monster must stand in its place
    // before SetUp runs.
    _homePosition = node().position();
    _homeRotation = node().rotation();
    _monsterLevel = level;
    _hp = _maxHp = GetMonsterHp(level);
    _attack = GetMonsterAttack(level);
    _boundRadius = diameter / 2;
    _boundEffect->SetStartSize(Constants::_defaultBoundScale * diameter);
    _boundEffect->Play();
}

void MonsterController::SetMonster(Node& playerTransform, int currentTileIndex) {
    SetUp(playerTransform, DrawLevel(currentTileIndex), TraitsOf(_monsterType).diameter);
    // Needs the level that SetUp has just stored.
    _exp = ExpValue(_monsterType, _monsterLevel);
    if (_monsterType == MonsterType::Goblin) _animator->CrossFade(fmt::format("A_stand_0{}", Random().Int(1, 4)));
}

void MonsterController::SetTutorialMonster(Node& playerTransform, bool isFatality) {
    constexpr float kLessonDiameter = 2.5f;
    constexpr float kBeyondAnyReach = -100;
    SetUp(playerTransform, 1, isFatality ? kLessonDiameter : 0);
    _exp = Constants::_monsterExp[0];
    // Must follow SetUp, which has derived a radius of 0 from the diameter. A distance cannot be
    // negative, so not even a landing in the very centre is within -100.
    if (!isFatality) _boundRadius = kBeyondAnyReach;
}

void MonsterController::RegenerateMonster() {
    // Sequences go first: a flight or death still waiting could otherwise hide the display or
    // shrink the monster again after it was restored.
    StopAllSequences();
    Tween(node()).Stop();
    if (_portal) _portal->node().Destroy();
    SetOnOffRagdoll(false, false, false);
    node().SetPosition(_homePosition);
    node().SetRotation(_homeRotation);
    node().SetLocalScale(Vec3(1));
    _animator->CrossFade(kIdleClip);
    _hp = _maxHp;
    _isDisplayUI = true;
    _boundEffect->Play();
}

void MonsterController::StartleToward(Vec3 point) {
    // The point is brought to the monster's own height, so that it turns without tilting.
    Tween(node()).LookAt(WithY(point, node().position().y), 0.1f);
    _animator->CrossFade(TraitsOf(_monsterType).alertClip, 0.1f);
}

void MonsterController::NoticePlayer() {
    StartleToward(_playerTransform->position());
}

void MonsterController::Attack() {
    const Traits& traits = TraitsOf(_monsterType);
    if (traits.isStrikeStartShare) {
        _animator->SetNormalizedPosition(traits.strikeClip, traits.strikeStart);
    } else {
        _animator->SetPosition(traits.strikeClip, traits.strikeStart);
    }
    _animator->CrossFade(traits.strikeClip, 0.1f);
    PlaySound(traits.strikeSound);
}

// Returns the monster's attack whether it survives or not, for the caller to take as the blow in
// return. The hit breaks a streak of fatalities, and one that the monster survives breaks the
// streak of kills as well.
int MonsterController::HitByPlayer(int damage) {
    _hp -= damage;
    Quests().ProcessQuestFailed(QuestType::ContinuesFatality);
    if (_hp > 0) {
        Quests().ProcessQuestFailed(QuestType::ContinuesKill);
        _animator->CrossFade(kIdleClip);
        PlaySound(fmt::format("Monster Hit{}", Random().Int(1, 3)));
        Start(RunawayAction());
    } else {
        ReportKillOf(_monsterType);
        AdvanceQuests({QuestType::NormalAttackKill, QuestType::KillTheMonsterInThisGame, QuestType::ContinuesKill});
        if (_monsterType == MonsterType::Skeleton) AdvanceQuests({QuestType::FlySkull});
        Start(DieAction(false, false));
    }
    return _attack;
}

void MonsterController::FataltiyByPlayer(bool isHaymaker) {
    ReportKillOf(_monsterType);
    AdvanceQuests({QuestType::FatalityAttack, QuestType::FatalityAttackInThisGame, QuestType::ContinuesFatality,
                   QuestType::KillTheMonsterInThisGame, QuestType::ContinuesKill});
    PlaySound(TraitsOf(_monsterType).deathSound);
    Start(DieAction(true, isHaymaker));
}

Sequence MonsterController::DieAction(bool isFatality, bool isHaymaker) {
    // A blow can leave less than nothing, as 10 - 15 = -5, and a fatality has taken no health at
    // all; both end at 0.
    _hp = 0;
    SetOnOffRagdoll(true, isFatality, isHaymaker);
    _animator->Stop();
    _boundEffect->Stop();

    const Traits& traits = TraitsOf(_monsterType);
    GameDataManager::AddAchievementCount(traits.killCounter);
    // Equality unlocks it at that one count and not again at each later kill.
    if (GameDataManager::GetAchievementCount(traits.killCounter) == kKillsForAchievement) {
        UnlockAchievement(traits.achievement);
    }
    if (CurrentRun()._gameMode == GameMode::TimeTrial) CurrentRun().AddTimeTrialGem(Index(_monsterType));
    co_await Seconds(1);
    _isDisplayUI = false;
}

Sequence MonsterController::RunawayAction() {
    _boundEffect->Stop();
    co_await Seconds(0.3f);

    // Worked out once, before the monster turns: afterwards it faces another way and the same sum
    // would give another point.
    const Vec3 exit = node().position() - 1.5f * node().forward() + 0.5f * kUp;
    _portal = &Spawn("Prefab/Effect/fx_Portal_Black", exit).Get<Particles>();
    _portal->Play();
    // Set now, so that the portal goes even if the monster's tile is removed first.
    _portal->node().Destroy(4);
    PlaySound("MonsterPortalOpen");
    co_await Seconds(0.5f);

    StartleToward(exit);
    _isDisplayUI = false;
    co_await Seconds(1);

    Tween(node()).Scale(0, 1, Ease::OutQuad);
    Tween(node()).Move(exit, 1, Ease::OutQuad);
    const std::string_view clip = TraitsOf(_monsterType).alertClip;
    // StartleToward has already played this clip, so it is wound back to play again.
    _animator->Rewind(clip);
    _animator->CrossFade(clip, 0.1f);
    co_await Seconds(0.5f);

    // Half-way through the one-second move and about two seconds after the portal opened, within
    // its four.
    _portal->Stop();
    PlaySound("MonsterPortalClose");
}

}  // namespace ostrela
