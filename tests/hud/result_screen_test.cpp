/*
 * Follows a run to its result screen and tries each way on from there: a new run, the lobby, the
 * free chest, the chest for gold and the question about rating. Most tests miss the first jump to
 * get there quickly, after putting gold, level and flags into the store. Chests are opened on an
 * overlay above the result, and levels and gold are compared before and after. Several tests press
 * buttons at moments when they must have no effect.
 */
#include "core/ui/chest_contents_line.h"
#include "lobby/chest_test.h"
#include "platform/engine.h"
#include "platform/scene/input.h"

namespace ostrela {
namespace {

class ResultScreenTest : public ChestTest {
protected:
    static constexpr std::string_view kResult = "GameOverUIController";
    static constexpr std::string_view kToLobby = "GameOverUIController._goToMainButton";
    static constexpr std::string_view kRestart = "GameOverUIController._restartButton";
    static constexpr std::string_view kFreeChest = "GameOverUIController._freeGoldButton";
    static constexpr std::string_view kBuy = "GameOverUIController._gachaButton";

    // A miss on the first jump ends the run without gold or score. The record screen comes first
    // and gives way to the result by itself.
    void PlayToTheResult() {
        StartRun();
        _pilot.Jump(Aim::Miss);
        Until("MyRecordUIController");
        Until(kResult);
    }
};

TEST_F(ResultScreenTest, LeadsToANewRunOrToTheLobbyAndIsLeftOnce) {
    PlayToTheResult();
    EXPECT_FALSE(IsShown("MyRecordUIController"));
    // Taken while the button still stands there; the events below need its place after the screen
    // has been left.
    const Vec2 toLobby = CentreOf(kToLobby);
    Press(kRestart);
    // All in the frame before the server can answer.
    engine().input().Post({.kind = InputEvent::Kind::Release, .position = CentreOf(kRestart)});
    engine().input().Post({.kind = InputEvent::Kind::Press, .position = toLobby});
    engine().input().Post({.kind = InputEvent::Kind::Release, .position = toLobby});
    Back();
    WaitFor("the reload", [&] { return !IsShown(kResult); });
    // Restart, lobby and back key were all asked for, and only the first counted. The successful
    // jump and the missing menu show that it was the restart.
    EXPECT_EQ(_log.Count("Go To Main"), 1);
    ASSERT_TRUE(_pilot.Jump());
    EXPECT_FALSE(IsShown(kMenu));

    _pilot.Jump(Aim::Miss);
    Until(kResult);
    // Every second run ends with an advertisement.
    WatchVideo();
    Back();
    Until(kMenu);
    EXPECT_EQ(_log.Count("Go To Main = true"), 1);
}

// The lobby's counter lies under its hidden menu until the scene is reloaded, but it is already right.
TEST_F(ResultScreenTest, TheLobbysCounterTakesTheRunsGoldAtTheEnd) {
    StartRun();
    Hero().GrantBuff(ShrineType::Gold);
    _pilot.Jump(Aim::Fatality);
    Wait(2);
    ASSERT_GT(CurrentRun()._goldCount, 0) << "the coins have flown to the counter";
    _pilot.Jump(Aim::Miss);
    Until(kResult);
    EXPECT_EQ(TextOf("GameUIController._goldText"), std::to_string(CurrentRun()._goldCount));
    // Equal to the run's gold as well, because the store held none before.
    EXPECT_EQ(TextOf("GameUIController._goldText"), std::to_string(Gold()));
}

TEST_F(ResultScreenTest, TheRunsChestsAreOpenedFirstInTheirOrder) {
    StartRun();
    const std::vector chests{ChestType::Small, ChestType::Great, ChestType::Epic};
    for (const ChestType chest : chests) Hero().GrantChest(chest);
    const int levelsBefore = TotalLevels();
    _pilot.Jump(Aim::Miss);
    Until(kOverlay);
    // Read with the overlay up and nothing opened yet, so the difference at the end is what the
    // Small chest paid.
    const int goldBefore = Gold();

    for (size_t i = 0; i < chests.size(); ++i) {
        Until("OpenChestUIController._tapPrompt");
        // The back key must not skip a chest that is waiting to be opened.
        Back();
        EXPECT_FALSE(IsShown(kResult));
        const std::string list = "OpenChestUIController._earnedChestScrollRect/Viewport/Content";
        // The chest being opened is still on the list, so three chests give 3, 2 and 1.
        EXPECT_EQ(Find(list).children().size(), chests.size() - i);
        EXPECT_EQ(TextOf(list), ChestName(chests[i]));
        TapOverlayChest();
        Step();
        // A Small chest pays gold and shows no card, so there is nothing to read or close. This is
        // also why only two levels are gained.
        if (chests[i] == ChestType::Small) continue;
        EXPECT_GE(ReadCard().GetRarity(), chests[i] == ChestType::Epic ? Rarity::Magic : Rarity::Uncommon);
        CloseCard();
    }
    EXPECT_TRUE(IsShown("GameOverUIController._goToMainButton/NotiImage"));
    EXPECT_EQ(TotalLevels(), levelsBefore + 2);
    const int paid = Gold() - goldBefore;
    // The payment comes in tens from 500 to 900: 640 would pass, 645 would not.
    EXPECT_TRUE(paid >= 500 && paid <= 900 && paid % 10 == 0) << paid;
    EXPECT_EQ(TextOf("GameOverUIController._goldText"), std::to_string(Gold()));
    Tap(kToLobby);
    Until(kMenu);
}

TEST_F(ResultScreenTest, AVideoPaysAChestEverySevenMinutesAndNothingLeavesBeforeIt) {
    store().SetInt(StoredKey::kIsTutorialClearStage, 1);
    PlayToTheResult();
    // Kept for the press below, which comes when the overlay already covers the button.
    const Vec2 restart = CentreOf(kRestart);
    Tap(kFreeChest);
    WatchVideo();
    Back();
    Press(restart);
    Release();
    TapOverlayChest();
    Until(kResult);
    EXPECT_EQ(_log.Count("Go To Main"), 0);
    EXPECT_EQ(Gold(), 1200) << "the tutorial's reward";
    EXPECT_FALSE(IsInteractable(kFreeChest));
    // Leaves room for the seconds spent on the video and the chest: any time from 06:59 down to
    // 06:50 passes.
    EXPECT_TRUE(TextOf("GameOverUIController._remainTimeText").starts_with("06:5"));

    engine().clock().Advance(7 * kMinute);
    Wait(0.2f);
    Tap(kFreeChest);
    WatchVideo();
    TapOverlayChest();
    Until(kResult);
    const int paid = Gold() - 1200;
    // 1200 lies within the range but is ruled out, as it would mean that the tutorial's reward was
    // paid twice.
    EXPECT_TRUE(paid >= 700 && paid <= 1800 && paid != 1200) << paid;
}

TEST_F(ResultScreenTest, ALargeChestCostsAThousandAndTheRatingIsAskedOnce) {
    // Exactly the price, so that the purchase leaves 0 and a second one is refused.
    StoreValue(GameDataID::Gold, 1000);
    StoreLevel(5);
    StoreValue(GameDataID::IsRating, 0);
    StoreValue(GameDataID::InterstitialAdCoolTime, 0);
    PlayToTheResult();
    EXPECT_TRUE(PopupSays("RESULT_RATING_TEXT"));
    Back();
    const int levelsBefore = TotalLevels();
    Tap(kBuy);
    TapOverlayChest();
    CloseCard();
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(TotalLevels(), levelsBefore + 1);
    EXPECT_FALSE(IsInteractable(kBuy));
    EXPECT_FALSE(IsInteractable("GameOverUIController._chestGetButton"));
    EXPECT_EQ(GameDataManager::GetInterstitialAdCoolTime(), 2) << "counted on the first showing only";

    Quit();
    PlayToTheResult();
    // The flag reset above is not reset again, so this second showing finds the question already
    // answered.
    EXPECT_FALSE(IsShown("PopupUIController"));
}

TEST_F(ResultScreenTest, AgreeingToRateOpensTheStoresPageOnlyWhenOneIsSet) {
    std::vector<std::string> opened;
    // Keeps the address in a list instead of opening it. The list is declared first because the
    // function holds a reference to it.
    options().engine.device.openInBrowser = [&opened](const std::string& address) { opened.push_back(address); };
    StoreLevel(5);
    for (const char* address : {"", "https://example.org/store"}) {
        options().engine.settings["OSTRELA_STORE_URL"] = address;
        // Set again in each round, as the answer in the first would keep the question from coming
        // up in the second.
        StoreValue(GameDataID::IsRating, 0);
        PlayToTheResult();
        ASSERT_TRUE(PopupSays("RESULT_RATING_TEXT"));
        Tap("PopupUIController._okButton");
        Quit();
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/store"});
    EXPECT_EQ(_log.Count("\"\" is not a web address and was not opened"), 1);
}

TEST_F(ResultScreenTest, ADungeonCannotBeRestarted) {
    StartRun(GameMode::InstantDungeon);
    _pilot.Jump(Aim::Miss);
    Until("ReviveUIController");
    // Turns down the offer to revive, without which the result does not follow.
    Back();
    Until(kResult);
    EXPECT_FALSE(IsShown(kRestart));
    EXPECT_EQ(Find(kToLobby).position().x, 0);
    Tap(kToLobby);
    Until(kMenu);
}

}  // namespace
}  // namespace ostrela
