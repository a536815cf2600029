/*
 * Plays through the lobby and checks how a mode is locked, selected, paid for and started. The
 * calendar's two functions are first tested alone on fixed times. The other tests press the
 * lobby's buttons, where level, date and ticket count decide what a press does. What came of it is
 * read from the game data, the screen and the current run.
 */
#include "gameplay/world/background_manager.h"
#include "lobby/dungeon/instant_dungeon_select_ui_controller.h"
#include "lobby/hub/calendar.h"
#include "lobby/lobby_test.h"
#include "platform/engine.h"

namespace ostrela {
namespace {

constexpr std::string_view kSaturday = "2026-01-03 10:00:00";

class ModesTest : public LobbyTest {
protected:
    static GameMode Mode() { return CurrentRun()._gameMode; }
    static BackgroundTheme Theme() { return BackgroundManager::_sharedInstance->_backgroundTheme; }
    // Two days lead to a Monday only from a Saturday, so the clock must stand on one.
    void SkipToMonday() { engine().clock().Advance(2 * kDay); }
};

TEST(CalendarTest, EventsAndWeekendsBeginAndEndOnTheSecond) {
    using enum TimeTrialEventState;
    using enum DungeonOpenState;
    // The noon event leaves out 12:00:00, holds from 12:00:01 and is over at 12:30:00. 2 January
    // 2026 is a Friday, so the dungeon opens at the midnight after it and shuts at the midnight
    // after Sunday.
    const struct {
        std::string_view time;
        TimeTrialEventState event;
        DungeonOpenState dungeon;
    } cases[] = {
        {"2026-01-02 12:00:00", Event_None, DungeonClose}, {"2026-01-02 12:00:01", Event_12, DungeonClose},
        {"2026-01-02 12:30:00", Event_None, DungeonClose}, {"2026-01-02 23:59:59", Event_None, DungeonClose},
        {"2026-01-03 00:00:00", Event_None, DungeonOpen},  {"2026-01-04 22:29:59", Event_22, DungeonOpen},
        {"2026-01-04 23:59:59", Event_None, DungeonOpen},  {"2026-01-05 00:00:00", Event_None, DungeonClose},
    };
    for (const auto& [time, event, dungeon] : cases) {
        EXPECT_EQ(TimeTrialEventAt(*ParseDateTime(time)), event) << time;
        EXPECT_EQ(DungeonStateAt(*ParseDateTime(time)), dungeon) << time;
    }
}

TEST_F(ModesTest, LockedModesSayWhyAndAreNotRestored) {
    StoreLevel(4);
    // Each mode is stored as if chosen earlier. Launch has to fall back to Normal, as level 4 is
    // one short of the level with which the next test starts both.
    for (const GameMode stored : {GameMode::TimeTrial, GameMode::InstantDungeon}) {
        StoreValue(GameDataID::SelectedMode, Index(stored));
        Launch();
        EXPECT_EQ(GameDataManager::GetSelectedMode(), GameMode::Normal);
    }

    Tap(kTimeTrial);
    EXPECT_TRUE(PopupSays("NOTICE_TIMEMODE"));
    Back();
    Tap(kDungeon);
    EXPECT_TRUE(PopupSays("NOTICE_DUNGEON"));
    EXPECT_EQ(Mode(), GameMode::Normal);
    EXPECT_EQ(GameDataManager::GetTimeTrialCount(), 5);
}

TEST_F(ModesTest, TheFirstPressSelectsAModeAndTheSecondStartsIt) {
    // Adventure comes last so that the dungeon, chosen the turn before, is still selected when its
    // button is first pressed. With Normal already selected, that press would start the run.
    const struct {
        std::string_view button;
        GameMode mode;
        std::string_view sideButton;
        BackgroundTheme theme;
        int price;
    } cases[] = {
        {kTimeTrial, GameMode::TimeTrial, "GameUIController._timeTrialRankButton", BackgroundTheme::TimeTrial, 1},
        {kDungeon, GameMode::InstantDungeon, "GameUIController._questButton", BackgroundTheme::InstantDungeonLava, 1},
        {kAdventure, GameMode::Normal, "GameUIController._questButton", BackgroundTheme::Forest, 0},
    };
    StoreLevel(5);
    SetClock(kSaturday);
    for (const auto& [button, mode, sideButton, theme, price] : cases) {
        SCOPED_TRACE(button);
        Launch();
        // Counted anew after each launch, since the turn before may have spent a ticket.
        const int tickets = GameDataManager::GetTimeTrialCount();

        Open(button);
        EXPECT_EQ(GameDataManager::GetSelectedMode(), mode);
        EXPECT_EQ(GameDataManager::GetTimeTrialCount(), tickets);
        EXPECT_LT(CentreOf(sideButton).x, 640) << "it has not slid in";

        // Found before the tap, because the button may be gone once the lobby starts to leave.
        const Vec2 finger = CentreOf(button);
        Tap(button);
        // Neither an eager third press nor the back key gets in before the run.
        Press(finger);
        Release();
        if (price > 0) Back();
        ASSERT_TRUE(_pilot.WaitForTurn());
        EXPECT_EQ(Mode(), mode);
        EXPECT_EQ(Theme(), theme);
        // A third press that got through would show as a second ticket gone: from 5 the count must
        // go to 4, not 3.
        EXPECT_EQ(GameDataManager::GetTimeTrialCount(), tickets - price);
        EXPECT_FALSE(IsShown(kMenu));
        EXPECT_FALSE(IsShown("PopupUIController"));
    }
}

TEST_F(ModesTest, WithoutATicketTheTicketShopOpens) {
    for (const auto& [mode, tickets] : {std::pair{GameMode::TimeTrial, 0}, {GameMode::InstantDungeon, -3}}) {
        StoreValue(GameDataID::TimeTrialCount, tickets);
        // The mode is already selected here, so the one press below counts as the second and asks
        // for a ticket. A negative count is treated like none and is left as it is.
        OpenLobby(mode);
        Open(mode == GameMode::TimeTrial ? kTimeTrial : kDungeon);
        EXPECT_TRUE(IsShown(kTicketShop));
        EXPECT_TRUE(IsShown(kMenu));
        EXPECT_EQ(GameDataManager::GetTimeTrialCount(), tickets);
        Quit();
    }
}

TEST_F(ModesTest, MondayClosesTheDungeonInTheLobby) {
    OpenLobby(GameMode::InstantDungeon);
    SkipToMonday();
    // Just over a second gives the lobby time to look at the calendar again without a press.
    Wait(1.1f);
    EXPECT_EQ(GameDataManager::GetSelectedMode(), GameMode::Normal);
    EXPECT_TRUE(IsShown("GameUIController._instantDungeonModeButton/LockedImage/Condition"));
}

TEST_F(ModesTest, MondayLeavesADungeonRunThatWasPaidForAlone) {
    OpenLobby(GameMode::InstantDungeon);
    // The lobby's first look at the calendar falls while the ticket is in the air.
    Tap(kDungeon);
    SkipToMonday();
    ASSERT_TRUE(_pilot.Jump());
    EXPECT_EQ(Mode(), GameMode::InstantDungeon);
    EXPECT_EQ(Theme(), BackgroundTheme::InstantDungeonLava);
}

TEST_F(ModesTest, BeatingTheDungeonsBossPutsTheHudAway) {
    StoreLevel(5);
    StoreValue(GameDataID::AttackPoint, 99);
    StartRun(GameMode::InstantDungeon);
    // Stops at the first jump that fails, or after 60, so a boss who will not fall cannot hang the
    // test.
    for (int jump = 0; jump < 60 && _pilot.Jump(); ++jump) continue;
    Wait(10);
    // Without the clear on record, the missing HUD would prove nothing.
    ASSERT_EQ(GameDataManager::GetAchievementCount(AchievementID::RiverOfFlame_Clear), 1);
    EXPECT_FALSE(IsShown("PlayUIController"));
    Back();
    EXPECT_FALSE(IsShown("QuestUIController"));
    EXPECT_TRUE(IsShown("OpenChestUIController"));
}

TEST_F(ModesTest, OnlyTheFirstPageOfTheDungeonChooserStartsARun) {
    const auto showChooser = [this] {
        Find("InstantDungeonSelectUIController").Get<InstantDungeonSelectUIController>().SetOnOffInstantDungeonUI(true);
        Wait(1);
    };
    Launch();
    showChooser();
    Open("InstantDungeonSelectUIController._rightButton");
    EXPECT_EQ(TextOf("InstantDungeonSelectUIController._titleText"), "TEST RIVER OF FLAME");
    // The second page's start button must leave the run in Normal, whereas button 0 below starts
    // the dungeon.
    Open("InstantDungeonSelectUIController._tapToStartButton[1]");
    Open(kCharacterTab);
    Back();
    EXPECT_EQ(Mode(), GameMode::Normal);

    // The chooser has no back handler of its own: the key asks the lobby's question.
    showChooser();
    Back();
    Wait(0.5f);
    EXPECT_TRUE(PopupSays("POPUP_ANDROID_QUIT_TEXT"));
    EXPECT_TRUE(IsShown("InstantDungeonSelectUIController"));
    Tap("PopupUIController._cancelButton");
    Open("InstantDungeonSelectUIController._backButton");
    EXPECT_FALSE(IsShown("InstantDungeonSelectUIController"));

    showChooser();
    Tap("InstantDungeonSelectUIController._tapToStartButton[0]");
    ASSERT_TRUE(_pilot.WaitForTurn());
    EXPECT_EQ(Mode(), GameMode::InstantDungeon);
    EXPECT_EQ(Theme(), BackgroundTheme::InstantDungeonLava);
}

}  // namespace
}  // namespace ostrela
