/*
 * Plays time trial runs to their end and through the slot machine that follows: a spin, a second
 * one for a video, then the bracelet, from which the player leaves or restarts. Gems are counted
 * in the run while it lasts and banked in the game data afterwards, so the tests compare both.
 * SpinTo steers the reels to a chosen line, while one test lets a reel run free and checks its
 * picture against the symbol that counts.
 */
#include <cmath>

#include <fmt/core.h>

#include "gameplay/hero/player_parameter_controller.h"
#include "lobby/time_trial/slot_ui_controller.h"
#include "support/run_test.h"

namespace ostrela {
namespace {

using Gems = std::array<int, kGemCount>;

constexpr int kRed = 3;
constexpr int kYellow = 4;
constexpr SlotLine kLosingLine{0, 1, 2};

std::string Slot(std::string_view field) {
    return fmt::format("TimeTrialSlotUIController.{}", field);
}

std::string GemRow(int gem, std::string_view child) {
    return Slot(fmt::format("_braceletRewardUI/BraceletUI/Gem{}/{}", gem, child));
}

Gems StoredGems() {
    Gems gems{};
    for (int gem = 0; gem < kGemCount; ++gem) gems[gem] = GameDataManager::GetTimeTrialGemCount(gem);
    return gems;
}

class SlotMachineTest : public RunTest {
protected:
    // Returns once the spin button is there, so a spin may follow at once.
    void CloseAdvertisement() {
        Until("ServiceScreen._closeButton");
        Tap("ServiceScreen._closeButton");
        Until(Slot("_spinButton"));
    }

    void FallAndReachTheMachine() {
        _pilot.Jump(Aim::Miss);
        CloseAdvertisement();
    }

    SlotUIController& Reel(int reel) {
        return Find(Slot(fmt::format("_slotUICtrl[{}]", reel))).Get<SlotUIController>();
    }

    // Once all three have drawn their distances, each reel is set back to where that distance leads to the symbol.
    void SpinTo(const SlotLine& line) {
        Tap(Slot("_spinButton"));
        Wait(0.7f);
        for (int reel = 0; reel < kReelCount; ++reel) {
            // From start 0 the selected index is the drawn distance. Starting at wanted + count -
            // distance ends on the wanted symbol, and adding the count keeps the start from going
            // negative: for symbol 3 and distance 5 it is count - 2.
            Reel(reel).SetStartPosition(0);
            Reel(reel).SetStartPosition(line[reel] + kSymbolCount - Reel(reel).GetSelectedIndex());
        }
        Until(Slot("_selectedImage[2]"));
    }

    // By where the pictures stand; -1 when none is on the line.
    int SymbolSeenOn(int reel) {
        for (int symbol = 0; symbol < kSymbolCount; ++symbol) {
            const Node& image = Reel(reel).node().Child(fmt::format("SlotItemImage{}", symbol));
            if (std::abs(image.localPosition().y) < 0.01f) return symbol;
        }
        return -1;
    }

    std::string TakeWin() {
        Until(Slot("_rewardBackButton"));
        std::string amount = TextOf(Slot("_rewardText"));
        Tap(Slot("_rewardBackButton"));
        return amount;
    }

    void WatchVideo() {
        Tap(Slot("_adButton"));
        CloseAdvertisement();
    }

    void LeaveBy(const std::function<void()>& presses) {
        // The reference must be taken before the presses. It turns empty when the old run is
        // destroyed, which is the sign that the scene was reloaded.
        const Ref<GameManager> oldRun = &CurrentRun();
        presses();
        WaitFor("the reload", [&oldRun] { return !oldRun; });
        Wait(0.5f);
    }
};

TEST(SlotPrizeTest, PaysPairsInAnyPlaceAndTriples) {
    const std::pair<SlotLine, std::optional<SlotPrize>> cases[] = {
        {{0, 1, 2}, std::nullopt},     {{1, 1, 1}, SlotPrize{1, 100}}, {{5, 3, 5}, SlotPrize{5, 30}},
        {{2, 0, 0}, SlotPrize{0, 30}}, {{6, 6, 2}, SlotPrize{6, 3}},   {{6, 6, 6}, SlotPrize{6, 10}},
    };
    for (const auto& [line, prize] : cases) EXPECT_EQ(PrizeFor(line, 1), prize) << testing::PrintToString(line);
}

TEST_F(SlotMachineTest, ATimeTrialRunsFromItsTicketToAStrongerHeroAndThePlaceInTheRanking) {
    StartRun(GameMode::TimeTrial);
    EXPECT_EQ(GameDataManager::GetTimeTrialCount(), 4);
    const float attackBefore = Hero()._paramCtrl->GetAttack();

    ASSERT_TRUE(_pilot.Jump(Aim::Fatality, 3));
    ASSERT_TRUE(_pilot.Jump(Aim::Haymaker));
    // Time left plus time played is the time granted: 20 at the start, three times 2.5 and once
    // 4.5, 32 in all.
    EXPECT_NEAR(CurrentRun()._timeTrialRemainTime + Hero()._timeTrialDuration, 20 + 3 * 2.5f + 4.5f, 0.1f);
    EXPECT_GT(CurrentRun()._timeTrialGemCount[kYellow], 0);
    WaitFor("the clock to run out", [] { return CurrentRun()._timeTrialRemainTime < 0; });
    EXPECT_FALSE(_pilot.Jump());

    Until("MyRecordUIController._timeTrialGemRewardUI");
    const std::string distance = TextOf("MyRecordUIController._recordText");
    // A copy, so the wins can be added to what the run earned and compared with the bank later.
    Gems expected = CurrentRun()._timeTrialGemCount;
    EXPECT_EQ(expected[kRed], static_cast<int>(HeroPosition().z / 30));
    ASSERT_GT(expected[kRed], 0);
    CloseAdvertisement();

    SpinTo({kRed, kRed, kRed});
    EXPECT_EQ(TakeWin(), "x 100");
    WatchVideo();
    SpinTo({kAllGemsSymbol, kRed, kAllGemsSymbol});
    EXPECT_EQ(TakeWin(), "x 30");
    // Three reds pay 100 reds, and the pair of all-gems symbols pays 30 of every gem, so red gains
    // 130 and the others 30.
    expected[kRed] += 100;
    for (int& count : expected) count += 30;
    EXPECT_FALSE(IsShown(Slot("_moreSpinUI")));
    EXPECT_EQ(StoredGems(), expected);

    Wait(9);
    EXPECT_EQ(TextOf(GemRow(kRed, "LevelText")), "Level 7");
    EXPECT_EQ(TextOf(GemRow(kRed, "StatText0")), "- Attack +14%");
    // 120 reds have gone into the levels so far. With 3 from the run and 130 won, the gauge would
    // read 13 / 28.
    EXPECT_EQ(TextOf(GemRow(kRed, "LevelGauge/HpText")), fmt::format("{} / 28", expected[kRed] - 120));
    EXPECT_TRUE(IsShown(GemRow(kRed, "LevelUpImage")));
    EXPECT_TRUE(GameDataManager::GetIsTimeTrialGemLevelUp(kRed));

    LeaveBy([this] { Tap(Slot("_mainButton")); });
    EXPECT_EQ(StoredGems(), expected);
    EXPECT_EQ(GameDataManager::GetTimeTrialCount(), 4);
    EXPECT_GT(Hero()._paramCtrl->GetAttack(), attackBefore);
    Tap("GameUIController._timeTrialRankButton");
    Until("TimeTrialRankUIController._rankingItem");
    EXPECT_EQ(TextOf("TimeTrialRankUIController._myRankText"), "#1");
    EXPECT_EQ(TextOf("TimeTrialRankUIController._rankingItem/DistanceText"), distance);
}

TEST_F(SlotMachineTest, AnEventDoublesTheWinAndTheBackKeyLeavesWithoutLosingOrRepeatingIt) {
    SetClock("2026-01-07 12:15:00");
    StartRun(GameMode::TimeTrial);
    FallAndReachTheMachine();
    EXPECT_TRUE(IsShown(Slot("_eventImage")));

    SpinTo({kTicketSymbol, kTicketSymbol, 2});
    // The start took one of 5 tickets. A pair of tickets pays 3, doubled to 6, and is credited
    // before the win is dismissed.
    EXPECT_EQ(GameDataManager::GetTimeTrialCount(), 4 + 6);
    EXPECT_EQ(TakeWin(), "x 6");
    WatchVideo();
    SpinTo({0, 1, 1});
    EXPECT_EQ(TakeWin(), "x 60");
    EXPECT_EQ(TextOf(Slot("_ticketText")), "x 10");

    LeaveBy([this] {
        Back();
        Back();
    });
    EXPECT_TRUE(IsShown("GameUIController._timeTrialModeButton"));
    // The outer parentheses keep the commas of the list from splitting the macro's arguments.
    EXPECT_EQ(StoredGems(), (Gems{0, 60, 0, 0, 0}));
}

TEST_F(SlotMachineTest, TheSymbolThatCountsIsTheOneOnTheLineAtAnyFrameRate) {
    StartRun(GameMode::TimeTrial);
    FallAndReachTheMachine();
    std::array<int, kSymbolCount> advances{};
    SlotUIController& reel = Reel(0);
    for (int spin = 0; spin < 400; ++spin) {
        // 4 spins run at 240 frames a second, 36 at 23 and 360 at 7, where one frame moves the
        // reel furthest.
        SetFrameRate(spin < 4 ? 240 : spin < 40 ? 23 : 7);
        const int before = SymbolSeenOn(0);
        bool hasStopped = false;
        reel.SpinStart(spin == 0, {&reel, [&hasStopped] { hasStopped = true; }});
        WaitFor("the reel to stop", [&hasStopped] { return hasStopped; });
        ASSERT_EQ(SymbolSeenOn(0), reel.GetSelectedIndex());
        // Adding the count before the remainder keeps a step past the last symbol from going
        // negative.
        ++advances[(reel.GetSelectedIndex() - before + kSymbolCount) % kSymbolCount];
    }
    // The shortest spin and the longest both end three symbols on, a quarter of all spins.
    EXPECT_NEAR(advances[3], 100, 27);
}

TEST_F(SlotMachineTest, DecliningTheSecondSpinBanksTheRunsGems) {
    StartRun(GameMode::TimeTrial);
    _pilot.Jump(Aim::Haymaker);
    FallAndReachTheMachine();
    const Gems earned = CurrentRun()._timeTrialGemCount;
    ASSERT_GT(earned[kYellow], 0);
    SpinTo(kLosingLine);
    Tap(Slot("_ignoreButton"));
    LeaveBy([this] { Tap(Slot("_mainButton")); });
    EXPECT_EQ(StoredGems(), earned);
}

TEST_F(SlotMachineTest, TwoLostSpinsLeadToTheBraceletAndARestartNeedsOneTicket) {
    // The start spends the one ticket, so the first press on restart leads to the shop. The pack
    // brings 10, and the restart with its hasty second press has to leave 9, not 8.
    StoreValue(GameDataID::TimeTrialCount, 1);
    StartRun(GameMode::TimeTrial);
    FallAndReachTheMachine();
    SpinTo(kLosingLine);
    WatchVideo();
    SpinTo(kLosingLine);
    Until(Slot("_restartButton"));
    EXPECT_EQ(StoredGems(), Gems{});

    Tap(Slot("_restartButton"));
    Tap("MasterKeyInAppUIController._buyButton0");
    Back();
    EXPECT_EQ(TextOf(Slot("_ticketText")), "x 10");

    const Vec2 restart = CentreOf(Slot("_restartButton"));
    LeaveBy([&] {
        Tap(Slot("_restartButton"));
        Press(restart);
        Release();
    });
    ASSERT_TRUE(_pilot.WaitForTurn());
    EXPECT_EQ(CurrentRun()._gameMode, GameMode::TimeTrial);
    EXPECT_EQ(GameDataManager::GetTimeTrialCount(), 9);
}

TEST_F(SlotMachineTest, ThePayTableClosesByTheBackKeyAndTheOfferOutlastsAMissingVideo) {
    options().engine.settings["OSTRELA_AD_FAIL_LOADS"] = "1";
    store().SetInt("TimeTrialGemCount0", 14);
    StartRun(GameMode::TimeTrial);
    // No video can load, so the machine comes without an advertisement and FallAndReachTheMachine
    // would wait in vain.
    _pilot.Jump(Aim::Miss);
    Until(Slot("_infoButton"));

    Tap(Slot("_infoButton"));
    EXPECT_TRUE(TextOf("SlotRewardInfoUIController._rewardScriptText[0]").ends_with("x100"));
    EXPECT_TRUE(TextOf("SlotRewardInfoUIController._rewardScriptText[5]").ends_with("x3"));
    Back();
    Back();
    EXPECT_FALSE(IsShown("PopupUIController"));

    SpinTo({0, 0, 4});
    TakeWin();
    Tap(Slot("_adButton"));
    Tap("PopupUIController._okButton");
    EXPECT_TRUE(IsShown(Slot("_moreSpinUI")));
    // Here the back key declines the offer and leads on to the bracelet.
    Back();
    EXPECT_EQ(TextOf(GemRow(0, "LevelGauge/HpText")), "14 / 15");
    Wait(3);
    // 14 stored and 30 for the pair make 44. Levels have taken 32 of them, the first one 15, and
    // 12 are left towards the next 19.
    EXPECT_EQ(TextOf(GemRow(0, "LevelGauge/HpText")), "12 / 19");
    EXPECT_EQ(TextOf(GemRow(0, "StatText0")), "- Extra gem chance +1.5%");
    EXPECT_FALSE(IsShown(GemRow(1, "LevelUpImage")));
}

}  // namespace
}  // namespace ostrela
