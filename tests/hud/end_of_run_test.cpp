/*
 * Checks what follows a fall: the reward table by itself, then the record screen, then the offer
 * to revive in the dungeon. The fixtures play a set number of hits and a deliberate miss, and each
 * test picks up from there, comparing the texts on screen with the run's state, the store and the
 * log. The dungeon fixture keeps the fall and the wait for the offer apart, so that a test can act
 * between them.
 */
#include <fmt/core.h>

#include "core/text/number_text.h"
#include "hud/my_record_ui_controller.h"
#include "platform/ui/rect.h"
#include "support/run_test.h"

namespace ostrela {
namespace {

TEST(DistanceReward, GemsGetCheaperWithEveryHundredUnits) {
    // The pairs sit on both sides of a step. From 99.9 to 100 the gems stay at 3 while the seconds
    // go from 1 to 2; from 299 to 300 both rise, 13 to 16 and 3 to 4. At 900 the count still takes
    // 5 seconds, as at 400.
    const struct {
        float distance;
        int gems;
        float seconds;
    } cases[] = {{29, 0, 1},   {99.9f, 3, 1}, {100, 3, 2},  {150, 5, 2},
                 {299, 13, 3}, {300, 16, 4},  {400, 28, 5}, {900, 64, 5}};
    for (const auto& [distance, gems, seconds] : cases) {
        EXPECT_EQ(RewardForDistance(distance).gemCount, gems) << distance;
        EXPECT_EQ(RewardForDistance(distance).countUpSeconds, seconds) << distance;
    }
}

class RecordTest : public RunTest {
protected:
    // Returns as soon as the record screen is up, before its counting is done, so callers can
    // still read the starting values.
    void FallAfter(int jumps) {
        ASSERT_TRUE(_pilot.Jump(Aim::Fatality, jumps));
        _pilot.Jump(Aim::Miss);
        Until("MyRecordUIController");
    }
};

TEST_F(RecordTest, TheBestScoreOnlyRises) {
    // The second run scores 1 after a best of 2: the record text must follow the run and the best
    // must stay.
    for (const auto& [jumps, best] : {std::pair{2, 2}, {1, 2}}) {
        StartRun();
        FallAfter(jumps);
        EXPECT_FALSE(IsShown("PlayUIController"));
        EXPECT_EQ(TextOf("MyRecordUIController._recordText"), std::to_string(jumps));
        EXPECT_EQ(TextOf("MyRecordUIController._bestRecordText"), std::to_string(best));
        Quit();
        EXPECT_EQ(store().GetInt("BestScore"), best);
    }
}

TEST_F(RecordTest, ATimeTrialsDistanceIsCountedUpAndPaidInRedGems) {
    StartRun(GameMode::TimeTrial);
    FallAfter(4);
    EXPECT_EQ(TextOf("MyRecordUIController._recordText"), "0m");
    // Must be read before the reward appears, because the total checked below is this number plus
    // the gems paid.
    const int gemsBefore = CurrentRun()._timeTrialGemCount[3];

    Until("MyRecordUIController._timeTrialGemRewardUI");
    const float distance = Hero().node().position().z;
    const int gems = RewardForDistance(distance).gemCount;
    // With no gems the texts below would hold even if nothing had been paid.
    ASSERT_GT(gems, 0);
    EXPECT_EQ(TextOf("MyRecordUIController._recordText"), TwoDecimalsText(distance) + "m");
    EXPECT_EQ(TextOf("MyRecordUIController._timeTrialGemRewardText"), fmt::format("x {}", gems));
    EXPECT_EQ(TextOf("MyRecordUIController._timeTrialGemUI[3]"), fmt::format("x{}", gemsBefore + gems));
    EXPECT_EQ(store().GetFloat("TimeTrialBestScore"), distance);
    Wait(3.1f);
    EXPECT_FALSE(IsShown("MyRecordUIController"));
}

class ReviveTest : public RunTest {
protected:
    void FallInTheDungeon() {
        StartRun(GameMode::InstantDungeon);
        ASSERT_TRUE(_pilot.Jump(Aim::Fatality, 2));
        _pilot.Jump(Aim::Miss);
    }
    void WaitForOffer() {
        Until("ReviveUIController");
        Wait(0.5f);
    }
};

TEST_F(ReviveTest, AVideoRevivesTheHeroAndTheBannersThatHisDeathCutShortPlayOn) {
    FallInTheDungeon();
    Hero().GrantChest(ChestType::Great);
    Hero().GrantChest(ChestType::Epic);
    WaitForOffer();
    // The dot moves 400 along the strip for 280 units of path, starting at -202: at z 140 it
    // stands at -2, at z 280 at 198.
    EXPECT_NEAR(Find("ReviveUIController._progressDotImage").Get<Rect>().anchoredPosition().x,
                Hero().node().position().z / 280 * 400 - 202, 0.01f);

    Tap("ReviveUIController._adButton");
    Until("ServiceScreen._closeButton");
    Tap("ServiceScreen._closeButton");
    Until("PlayUIController._earnedChestUI");
    EXPECT_FALSE(IsShown("ReviveUIController"));
    // Long enough for both banners to run one after the other; the chests were granted before the
    // offer came up.
    Wait(4.5f);
    EXPECT_EQ(TextOf("PlayUIController._chestCountText[2]"), "x1");
    EXPECT_EQ(TextOf("PlayUIController._chestCountText[3]"), "x1");
    EXPECT_TRUE(_pilot.Jump());
}

TEST_F(ReviveTest, WithoutAVideoTheOfferComesBackAndTheBackKeyGivesUp) {
    options().engine.settings["OSTRELA_AD_FAIL_LOADS"] = "1";
    FallInTheDungeon();
    WaitForOffer();
    Tap("ReviveUIController._adButton");
    Wait(0.5f);
    Tap("PopupUIController._okButton");
    WaitForOffer();

    Back();
    EXPECT_FALSE(IsShown("ReviveUIController"));
    // The tap on the video button is logged although no video played, and giving up with the back
    // key adds no line of its own.
    EXPECT_EQ(_log.Count("Dungeon Revive = true"), 1);
    EXPECT_EQ(_log.Count("Dungeon Revive = false"), 0);
    WaitFor(
        "the end of the run", [&] { return _log.Count("Entrance Boss Stage = false") == 1; }, 2);
}

}  // namespace
}  // namespace ostrela
