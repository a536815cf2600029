/*
 * Checks the level-up screen from both ends: earned in a run by a single blow, and opened directly
 * over a stored level. Experience and spent points are written to the store before the run starts,
 * then the plus buttons are tapped and the hero, the texts and the buttons are compared. Closing
 * the screen must pay a chest and leave a run that can be played on.
 */
#include <fmt/core.h>

#include "core/constants.h"
#include "gameplay/run/run_hud.h"
#include "support/run_test.h"

namespace ostrela {
namespace {

class LevelUpTest : public RunTest {
protected:
    void ReachLevel(int level) {
        // One point short of the level, so that a single fatality carries the hero over it. For
        // level 2 this is entry 1 of the table, less one.
        store().SetInt("PlayerExp_lowBits", static_cast<int>(Constants::_requiredExp[level - 1] - 1));
        StartRun();
        _pilot.Launch(Aim::Fatality);
        Until("PlayUIController._levelUpPopupUI");
        EXPECT_EQ(TextOf("PlayUIController._levelUpPopupUI/LevelText"), fmt::format("Level {}", level));
        Until("LevelUpUIController");
        Wait(0.5f);
    }

    static std::string Row(int index, std::string_view child) {
        return fmt::format("LevelUpUIController._statSlotUI[{}]/{}", index, child);
    }
};

TEST_F(LevelUpTest, PointsTakeEffectAtOnceAndClosingPaysAChestAndResumesTheRun) {
    ReachLevel(2);
    // Read with the screen already open, so only the points spent below can account for the
    // difference.
    const int hp = Hero()._playerHp;
    const float radius = Hero()._fatalityRadius;
    for (int row = 0; row < 3; ++row) Tap(Row(row, "PlusButton"));

    EXPECT_EQ(TextOf("PlayUIController._currentHpText"), fmt::format("{0}/{0}", hp + 5));
    EXPECT_GT(Hero()._fatalityRadius, radius);
    EXPECT_EQ(TextOf(Row(1, "CurrentPointText")), "Lv.1 / 99");
    EXPECT_EQ(TextOf(Row(2, "StatText")), "+0.5%");
    EXPECT_EQ(TextOf("LevelUpUIController._remainStatPointText"), "0");
    EXPECT_FALSE(IsInteractable(Row(0, "PlusButton")));

    Tap("LevelUpUIController._getRewardButton");
    EXPECT_EQ(Hero()._earnedChestList, std::vector{ChestType::Small});
    EXPECT_TRUE(_pilot.Jump());
    Back();
    EXPECT_TRUE(IsShown("QuestUIController._resumeButton"));
}

TEST_F(LevelUpTest, WithMorePointsSpentThanEarnedNoneCanBeSpentAndTheBackKeyCloses) {
    // Level 2 has three points to give, as the test above spends them all; ten already spent leave
    // a debt.
    store().SetInt("AttackPoint", 10);
    ReachLevel(2);
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(IsInteractable(Row(row, "PlusButton")));

    Back();
    EXPECT_FALSE(IsShown("LevelUpUIController"));
    EXPECT_EQ(Hero()._earnedChestList, std::vector{ChestType::Small});
    EXPECT_TRUE(_pilot.Jump());
}

TEST_F(LevelUpTest, AStatTakesNoPointAtOrBeyondItsLimit) {
    StoreLevel(45);
    // One below the limit of 99: the first tap fills the stat and must lock its button.
    store().SetInt("HealthPoint", 98);
    StartRun();
    Hud().SetOnOffLevelUpUI(true);
    Wait(0.5f);
    Tap(Row(0, "PlusButton"));
    EXPECT_FALSE(IsInteractable(Row(0, "PlusButton")));

    // Past the limit, where a test for equality with 99 would unlock the button again. The tap on
    // the other row spends a point, after which both buttons are looked at afresh.
    store().SetInt("HealthPoint", 100);
    Tap(Row(1, "PlusButton"));
    EXPECT_FALSE(IsInteractable(Row(0, "PlusButton")));
    EXPECT_TRUE(IsInteractable(Row(1, "PlusButton")));
}

}  // namespace
}  // namespace ostrela
