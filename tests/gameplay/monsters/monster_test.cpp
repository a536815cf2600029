/*
 * Plays real runs and checks monsters in four ways: how a thrown body goes limp, which numbers a
 * kind and level give, when kills unlock an achievement, and how a survivor is restored. Every
 * test starts a run first and takes its hero or a monster from it; most then drive a
 * MonsterController directly instead of jumping at it. Spawned monsters need SetMonster with the
 * hero's node and a level before their numbers are read or they are hit.
 */
#include <gmock/gmock.h>

#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/hero/ragdoll.h"
#include "gameplay/monsters/monster_controller.h"
#include "platform/scene/scenes.h"
#include "support/near.h"
#include "support/run_test.h"

namespace ostrela {
namespace {

constexpr float kGroundHeight = -12;

class MonsterTest : public RunTest {
protected:
    // Watches a limp body until it has come to rest: it must hold together, and end above the ground.
    void ExpectSoundRagdoll(const Node& root) {
        const Node& pelvis = root.Child(kPelvisBone);
        const Node& foot = pelvis.Child("Bip001 L Thigh/Bip001 L Calf");
        const Node& chest = root.Child(kSpineBone);
        // Keeps the largest foot-to-chest distance of all 240 steps, so a joint that stretches for
        // one frame and snaps back still fails.
        float widest = 0;
        for (int frame = 0; frame < 60 * 4; ++frame) {
            Step();
            widest = std::max(widest, glm::distance(foot.position(), chest.position()));
        }
        EXPECT_LT(widest, 1.2f) << root.name();
        EXPECT_GT(pelvis.position().y, kGroundHeight) << root.name();
    }
};

TEST_F(MonsterTest, RagdollsHoldTogetherHoweverTheyAreThrown) {
    StartRun();
    for (const char* kind : {"Goblin", "Frog", "Skeleton"}) {
        // A plain kill, a fatality and a haymaker fatality. The fourth pairing is left out because
        // isHaymaker is read only when isFatality is set.
        for (const auto& [isFatality, isHaymaker] : {std::pair{false, false}, {true, false}, {true, true}}) {
            Node& body = Spawn(fmt::format("Prefab/Enemy/Forest/{}", kind), Vec3(0, 0, 2));
            auto& monster = body.Get<MonsterController>();
            monster.SetMonster(Hero().node(), 1);
            if (isFatality) {
                monster.FataltiyByPlayer(isHaymaker);
            } else {
                // A hit for the whole of _hp kills, and the call must still return the monster's
                // _attack.
                EXPECT_EQ(monster.HitByPlayer(monster._hp), monster._attack);
            }
            ExpectSoundRagdoll(body);
            // The pelvis must end more than 0.8 from the root, so a body that merely slumps where
            // it stood fails.
            EXPECT_THAT(body.Child(kPelvisBone).position(), testing::Not(IsWithin(0.8f, body.position())));
        }
    }
    _pilot.Jump(Aim::Miss);
    ExpectSoundRagdoll(Hero().node());
}

TEST_F(MonsterTest, EachKindHasItsOwnStrengthSizeAndWorth) {
    StartRun();
    // The frog's gem makes frogs worth more.
    Hero()._paramCtrl->_gemLevel[1] = 10;
    // Each row holds a kind's values at level 1 and those asked for at level 10: the Goblin's 50
    // hp become 108. The Frog's exp of 26, against 20 for the other two, depends on the gem level
    // set above.
    const struct {
        const char* kind;
        int hp, attack, hpAt10, attackAt10;
        float radius;
        int64_t exp;
    } cases[] = {
        {"Goblin", 50, 17, 108, 31, 0.8f, 20},
        {"Frog", 35, 17, 76, 31, 1.0f, 26},
        {"Skeleton", 50, 21, 108, 38, 0.6f, 20},
    };
    for (const auto& [kind, hp, attack, hpAt10, attackAt10, radius, exp] : cases) {
        auto& monster = Spawn(fmt::format("Prefab/Enemy/Forest/{}", kind), Vec3(0, 0, 2)).Get<MonsterController>();
        // The first stretch of the path holds only monsters of level 1.
        monster.SetMonster(Hero().node(), 1);
        EXPECT_EQ(monster._monsterLevel, 1) << kind;
        EXPECT_EQ(monster._maxHp, hp) << kind;
        EXPECT_EQ(monster._hp, hp) << kind;
        EXPECT_EQ(monster._attack, attack) << kind;
        EXPECT_EQ(monster.GetMonsterHp(10), hpAt10) << kind;
        EXPECT_EQ(monster.GetMonsterAttack(10), attackAt10) << kind;
        EXPECT_FLOAT_EQ(monster._boundRadius, radius) << kind;
        EXPECT_EQ(monster._exp, exp) << kind;
    }
}

TEST_F(MonsterTest, OnlyTheHundredthKillOfAKindUnlocksItsAchievement) {
    StartRun();
    // Starting from 98, the three kills bring the count to 99, 100 and 101. The log is counted
    // from the start each time, so the expected numbers are totals: none, then one, and still one
    // after the third kill.
    GameDataManager::SetAchievementCount(AchievementID::KillFrog, 98);
    for (const int unlocks : {0, 1, 1}) {
        auto& frog = Spawn("Prefab/Enemy/Forest/Frog", Vec3(0, 0, 2)).Get<MonsterController>();
        frog.SetMonster(Hero().node(), 1);
        frog.FataltiyByPlayer(false);
        Wait(0.1f);
        EXPECT_EQ(_log.Count("Acheivement Unlock Success"), unlocks);
    }
    EXPECT_EQ(GameDataManager::GetAchievementCount(AchievementID::KillFrog), 101);
}

TEST_F(MonsterTest, ASurvivorFleesAndCanBeBroughtBackAtAnyMoment) {
    StartRun();
    Node& body = Hero().GetNextTarget();
    auto& monster = body.Get<MonsterController>();
    // Both are read before the first hit, since the flight moves the body and RegenerateMonster
    // has to bring back exactly these.
    const Vec3 home = body.position();
    const Vec3 facing = body.forward();

    // One point is left, so the monster survives and flees; after three seconds it has shrunk to
    // nothing.
    monster.HitByPlayer(monster._hp - 1);
    Wait(3);
    EXPECT_THAT(body.localScale(), IsNear(kZero));
    EXPECT_FALSE(monster._isDisplayUI);

    // Restores it at once, in mid-flight and late in the flight. The three seconds waited
    // afterwards let any remnant of the flight show itself.
    for (const float secondsOfFlight : {0.0f, 0.5f, 2.0f}) {
        // Needed before the hit: in the first round the monster still has one point left, and a
        // hit of 1 would kill it instead of making it flee.
        monster.RegenerateMonster();
        monster.HitByPlayer(1);
        Wait(secondsOfFlight);
        monster.RegenerateMonster();
        Wait(3);
        EXPECT_THAT(body.position(), IsNear(home));
        EXPECT_THAT(body.forward(), IsNear(facing));
        EXPECT_THAT(body.localScale(), IsNear(Vec3(1)));
        EXPECT_EQ(monster._hp, monster._maxHp);
    }
}

}  // namespace
}  // namespace ostrela
