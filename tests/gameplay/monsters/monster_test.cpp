#include <gmock/gmock.h>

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
        for (const auto& [isFatality, isHaymaker] : {std::pair{false, false}, {true, false}, {true, true}}) {
            Node& body = Spawn(fmt::format("Prefab/Enemy/Forest/{}", kind), Vec3(0, 0, 2));
            auto& monster = body.Get<MonsterController>();
            monster.SetMonster(Hero().node(), 1);
            if (isFatality) {
                monster.FataltiyByPlayer(isHaymaker);
            } else {
                EXPECT_EQ(monster.HitByPlayer(monster._hp), monster._attack);
            }
            ExpectSoundRagdoll(body);
            EXPECT_THAT(body.Child(kPelvisBone).position(), testing::Not(IsWithin(0.8f, body.position())));
        }
    }
    _pilot.Jump(Aim::Miss);
    ExpectSoundRagdoll(Hero().node());
}

TEST_F(MonsterTest, ASurvivorFleesAndCanBeBroughtBackAtAnyMoment) {
    StartRun();
    Node& body = Hero().GetNextTarget();
    auto& monster = body.Get<MonsterController>();
    const Vec3 home = body.position();
    const Vec3 facing = body.forward();

    monster.HitByPlayer(monster._hp - 1);
    Wait(3);
    EXPECT_THAT(body.localScale(), IsNear(kZero));
    EXPECT_FALSE(monster._isDisplayUI);

    for (const float secondsOfFlight : {0.0f, 0.5f, 2.0f}) {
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
