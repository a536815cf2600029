/*
 * Pins the hero's and the monsters' arithmetic with plain calls, without starting a run: charge
 * and launch, the judging of a landing, the wheel, statistics, experience and growth. Most inputs
 * sit on either side of a boundary, so a changed comparison or rounding shows up.
 */
#include "gameplay/hero/hero_rules.h"

#include <gtest/gtest.h>

#include "core/data/hero_level.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/monsters/monster_rules.h"
#include "platform/base/enum_names.h"

namespace ostrela {
namespace {

// The steps come from whole fives: 9 actions hold one, which gives 0.55, and 50 hold ten, which
// gives 1.0.
TEST(HeroRules, TheGaugeSpeedsUpEveryFiveActions) {
    for (const auto& [actions, speed] : {std::pair{0, 0.5f}, {4, 0.5f}, {5, 0.55f}, {9, 0.55f}, {50, 1.0f}}) {
        EXPECT_FLOAT_EQ(GaugeSpeed(actions), speed) << actions;
    }
}

// The range runs from 7 to 25 in proportion to the charge, so 0.2 gives 7 + 18 * 0.2 = 10.6.
// ChargeFor must lead back from the range to the charge.
TEST(HeroRules, ALaunchComesDownAtTheChargesDistance) {
    const Vec3 arrow = AxisAngle(kUp, 30) * kForward;
    for (const auto& [charge, range] : {std::pair{0.0f, 7.0f}, {0.2f, 10.6f}, {1.0f, 25.0f}}) {
        const Vec3 velocity = LaunchVelocity(arrow, charge);
        // The time to rise and fall back to the same height is twice the upward speed over
        // gravity.
        const Vec3 landing = WithY(velocity, 0) * (2 * velocity.y / kGravity);
        EXPECT_LT(glm::distance(landing, arrow * range), 1e-3f) << charge;
        EXPECT_NEAR(ChargeFor(range), charge, 1e-6f);
    }
}

// A quarter of 1.55 is 0.3875, and a landing exactly there is already a fatality, whereas one
// exactly on the ring still belongs to it. With a negative radius even a hit on the centre is a
// normal blow.
TEST(HeroRules, TheEdgeOfTheRingStrikesAndTheEdgeOfItsQuarterIsNoHaymaker) {
    EXPECT_EQ(JudgeLanding(0.38f, 1.55f), Blow::Haymaker);
    EXPECT_EQ(JudgeLanding(0.3875f, 1.55f), Blow::Fatality);
    EXPECT_EQ(JudgeLanding(1.55f, 1.55f), Blow::Fatality);
    EXPECT_EQ(JudgeLanding(1.56f, 1.55f), Blow::Normal);
    EXPECT_EQ(JudgeLanding(0, -99), Blow::Normal);
}

TEST(HeroRules, TheWheelsCentreWinsAllOverItsHexagonAtAnyHeight) {
    // Both signs are tried, so the outcome must not depend on which way round the corners run.
    for (const float turn : {60.0f, -60.0f}) {
        WheelLayout wheel{};
        const auto spoke = [turn](float index) { return AxisAngle(kUp, turn * index) * kForward; };
        for (int i = 0; i < WheelLayout::kSectorCount; ++i) {
            wheel.corners[i] = spoke(static_cast<float>(i));
            wheel.sectors[i] = 2.0f * spoke(static_cast<float>(i) + 0.5f);
        }
        EXPECT_EQ(WheelOutcome(wheel, kZero), 0);
        for (int i = 0; i < WheelLayout::kSectorCount; ++i) {
            // The middle of an edge is 0.866 from the centre.
            EXPECT_EQ(WheelOutcome(wheel, WithY(wheel.sectors[i] * 0.42f, 0.1f)), 0);
            // The sectors' centres are 2 away, so 0.45 of that is 0.9 and just outside the
            // hexagon, while 0.42 above is 0.84 and inside. Sector i is outcome i + 1, as 0
            // belongs to the centre.
            EXPECT_EQ(WheelOutcome(wheel, WithY(wheel.sectors[i] * 0.45f, 0.1f)), i + 1);
        }
    }
}

TEST(HeroRules, PointsEquipmentAndTheRedGemMakeTheStatistics) {
    // The braces set the entries that are not filled in below to zero.
    PlayerParameterController::Statistics worn{};
    worn[Index(StatType::Health)] = 100;
    worn[Index(StatType::AdditionalHealth)] = 30;
    worn[Index(StatType::Attack)] = 10;
    worn[Index(StatType::AdditionalAttack)] = 20;
    worn[Index(StatType::Fatality)] = 10;
    worn[Index(StatType::GoldBoost)] = 3;
    const float fromPoints[] = {15, 6, 2};

    const auto statistics = CombineStatistics(fromPoints, worn, 2);
    EXPECT_EQ(statistics[Index(StatType::Health)], 145);
    EXPECT_EQ(statistics[Index(StatType::Attack)], 20);
    EXPECT_FLOAT_EQ(statistics[Index(StatType::Fatality)], 1.344f);
    EXPECT_EQ(statistics[Index(StatType::GoldBoost)], 8);
    // The worn bonus of 20 goes into the attack and leaves no figure of its own.
    EXPECT_EQ(statistics[Index(StatType::AdditionalAttack)], 0);
}

TEST(HeroRules, ExperienceGivesTheLevelAndWeakMonstersGiveLess) {
    // Experience below zero still gives level 1. The last total does not fit into 32 bits, hence
    // the int64_t.
    for (const auto& [exp, level] : {std::pair<int64_t, int>{-5, 1}, {99, 1}, {100, 2}, {588087451815, 60}}) {
        EXPECT_EQ(LevelForExp(exp), level) << exp;
    }
    EXPECT_EQ(ExpGain(40, 5, 2, 0), 10);
    // A quarter on top of 10 makes 12.5, which is cut to 12.
    EXPECT_EQ(ExpGain(40, 5, 2, 25), 12);
    EXPECT_EQ(ExpGain(40, 5, 9, 0), 40);
}

TEST(MonsterRules, MonstersGrowWithThePathAndTheHero) {
    // The last tile of an int lies in a stretch that an int still holds.
    for (const auto& [tile, stretch] :
         {std::pair{0, 1}, {5, 1}, {6, 2}, {11, 2}, {12, 3}, {56, 7}, {57, 8}, {2147483647, 65532}}) {
        EXPECT_EQ(StretchOfTile(tile), stretch) << tile;
    }
    // The level is rounded up to a multiple of five, and a multiple stays as it is: 5 gives 5, but
    // 6 gives 10.
    for (const auto& [hero, monster] : {std::pair{1, 5}, {5, 5}, {6, 10}, {10, 10}, {11, 15}, {60, 60}}) {
        EXPECT_EQ(DungeonMonsterLevel(hero), monster);
    }
    // Growth is steeper than a straight line: 50 becomes 108 at level 10 and 608 at level 30.
    EXPECT_EQ(GrownHp(50, 10), 108);
    EXPECT_EQ(GrownHp(50, 30), 608);
    EXPECT_EQ(GrownAttack(21, 10), 38);
}

}  // namespace
}  // namespace ostrela
