/*
 * Checks quests first as bare draws, then through the lobby's board, the cards shown in a run and
 * the pause menu, which belongs to the same QuestUIController as the board. Quest state lives in
 * the store: tests write a level, a kind and a goal there before they open the lobby or a run.
 * Hours of waiting are skipped by quitting, setting the clock and opening the board again, so what
 * a test sees afterwards has survived a restart.
 */
#include <map>
#include <set>

#include <fmt/core.h>

#include "core/data/game_data_manager.h"
#include "gameplay/quests/quest_rules.h"
#include "platform/base/random.h"
#include "platform/engine.h"
#include "platform/scene/input.h"
#include "platform/scene/time.h"
#include "support/run_test.h"

namespace ostrela {
namespace {

using enum QuestType;

TEST(QuestDraw, LaterQuestsAvoidTheHeldKindsAndSpanTheirGoals) {
    constexpr std::array kHeld{FlySkull, Clear, ContinuesKill};
    // The fixed seed repeats the same draws in every test run.
    RandomSource random(1);
    std::map<QuestType, std::set<int>> goals;
    // Shared evenly, 20000 draws give each of 13 kinds about 1500, or some 20 for each of the 70
    // goals from 80 to 149, so both ends of a range turn up.
    for (int draw = 0; draw < 20000; ++draw) {
        const Quest quest = DrawQuest(4, kHeld, random);
        goals[quest.kind].insert(quest.goal);
    }
    // Counted before the lookups below, because goals[kind] would insert any kind that is absent.
    EXPECT_EQ(goals.size(), 13u);
    EXPECT_FALSE(goals.contains(FlySkull) || goals.contains(ContinuesKill));

    const std::tuple<QuestType, int, int> cases[] = {{BehindAttack, 15, 30},
                                                     {GetGold, 80, 149},
                                                     {KillMino, 1, 1},
                                                     {KillTheParticularMonsterInThisGame, 4, 8},
                                                     {Haymaker, 8, 14}};
    for (const auto& [kind, lowest, highest] : cases) {
        // A set is sorted, so its first and last entries are the smallest and largest goals drawn.
        EXPECT_EQ(*goals[kind].begin(), lowest);
        EXPECT_EQ(*goals[kind].rbegin(), highest);
    }
}

class QuestTest : public RunTest {
protected:
    QuestTest() { SetClock("2026-03-07 09:00:00"); }

    // Writes straight to the store, so slot 1 becomes the keys QuestType1 and QuestRequiredCount1.
    // The progress count is left alone.
    void Give(int slot, QuestType kind, int goal) {
        store().SetInt(fmt::format("QuestType{}", slot), Index(kind));
        store().SetInt(fmt::format("QuestRequiredCount{}", slot), goal);
    }
    void OpenBoard() {
        OpenLobby(GameMode::Normal);
        Tap("GameUIController._questButton");
        Wait(0.4f);
    }
    void ReopenBoardAt(std::string_view dateTime) {
        // Quitting comes first, so the game that was open never sees its clock leap; the next
        // board starts with the new time.
        Quit();
        SetClock(dateTime);
        OpenBoard();
    }
    static std::string Slot(int slot, std::string_view child) {
        return fmt::format("QuestUIController._questSlotUIObj[{}]/{}", slot, child);
    }
};

TEST_F(QuestTest, SlotsUnlockByLevelWithTheFixedFirstQuests) {
    StoreLevel(3);
    OpenBoard();
    EXPECT_TRUE(IsShown(Slot(0, "SlotLockedUI")));
    EXPECT_EQ(TextOf(Slot(0, "SlotLockedUI")), "Unlocks at level 4");
    // Slot 3 holds the step-stone quest, which is there at level 3 while slot 0 is still locked.
    EXPECT_EQ(TextOf(Slot(3, "QuestProgressUI/QuestText")), "Reach stone 100.");

    StoreLevel(8);
    ReopenBoardAt("2026-03-07 10:00:00");
    EXPECT_EQ(TextOf(Slot(0, "QuestProgressUI/QuestText")), "Defeat 5 Frogs.");
    EXPECT_EQ(TextOf(Slot(1, "QuestProgressUI/QuestText")), "Land 5 Fatalities.");
    EXPECT_FALSE(IsShown(Slot(1, "SlotLockedUI")));
    // Level 8 has opened slots 0 and 1 but not yet slot 2.
    EXPECT_TRUE(IsShown(Slot(2, "SlotLockedUI")));
    EXPECT_FALSE(IsShown("QuestUIController._questSkipButton[0]"));
    Back();
    EXPECT_FALSE(IsShown("QuestUIController"));
}

TEST_F(QuestTest, EveryKindHasItsTextsFilledIn) {
    StartGame();
    // Relies on these two being the first and last values of the enum; a kind added outside them
    // would not be visited.
    for (int kind = Index(KillTheParticularMonster); kind <= Index(Haymaker); ++kind) {
        const std::string texts = QuestTitle(QuestType(kind)) + QuestBody(QuestType(kind), 7);
        // An asterisk marks a place in the text to be filled in, so none may be left.
        EXPECT_EQ(texts.find('*'), std::string::npos) << texts;
    }
}

TEST_F(QuestTest, AQuestCountsPaysOnceWaitsAndIsReplaced) {
    StoreLevel(8);
    Give(1, FatalityAttack, 2);
    StartRun();
    const Node& card = Find("QuestProgressUIController._questProgressUI[1]");
    _pilot.Jump();
    Wait(1);
    EXPECT_EQ(TextOf("QuestProgressUIController._questProgressUI[1]/ProgressText"), "1 / 2");
    // A second after the landing the card is at 50 or above; right after the jumps below it is
    // read at -80, without a wait.
    EXPECT_GE(card.localPosition().y, 50);

    // The first of these two jumps completes the goal of 2 and the second goes past it, yet a
    // single chest may be earned.
    _pilot.Jump(Aim::Fatality, 2);
    EXPECT_EQ(card.localPosition().y, -80);
    EXPECT_EQ(Hero()._earnedChestList, std::vector{ChestType::Large});
    Back();
    Wait(1);
    EXPECT_TRUE(IsShown(Slot(1, "QuestCompleteUI")));

    ReopenBoardAt("2026-03-07 10:00:00");
    // At 10:00 just under two hours remain, so the next quest is due at noon. The last digit is
    // left open because seconds pass while the board opens.
    EXPECT_TRUE(TextOf(Slot(1, "WaitQuestUI/NextStartTimeText")).starts_with("01:59:5"));
    // Ten seconds before noon the slot still waits. The 15 seconds that follow cross noon with the
    // board open, so the slot must change without being opened again.
    ReopenBoardAt("2026-03-07 11:59:50");
    EXPECT_TRUE(IsShown(Slot(1, "WaitQuestUI")));
    Wait(15);
    EXPECT_TRUE(IsShown(Slot(1, "QuestProgressUI")));
    EXPECT_EQ(TextOf(Slot(1, "QuestProgressUI/ClearCountText")), "0 / 5");
}

TEST_F(QuestTest, ASlotCanBeSkippedOnceInTwelveHours) {
    const std::string skip = "QuestUIController._questSkipButton[0]";
    StoreLevel(12);
    store().SetInt("QuestReceiveCount", 4);
    Give(0, Haymaker, 9);
    OpenBoard();
    Tap(skip);
    EXPECT_NE(GameDataManager::GetQuestType(0), Haymaker);
    EXPECT_FALSE(IsShown(skip));

    // The skip was made just after 09:00: at 20:59 not quite twelve hours have passed, at 21:01
    // they have.
    ReopenBoardAt("2026-03-07 20:59:00");
    EXPECT_FALSE(IsShown(skip));
    ReopenBoardAt("2026-03-07 21:01:00");
    EXPECT_TRUE(IsShown(skip));
}

TEST_F(QuestTest, AFallEndsAQuestOfOneRunAndATimeTrialAdvancesNone) {
    StoreLevel(8);
    // Both slots count fatalities, but the first only within one run, so a single jump advances
    // both and the fall tells them apart.
    Give(0, FatalityAttackInThisGame, 9);
    Give(1, FatalityAttack, 9);
    StartRun();
    _pilot.Jump();
    EXPECT_EQ(GameDataManager::GetQuestClearCount(0), 1);
    _pilot.Jump(Aim::Miss);
    EXPECT_EQ(GameDataManager::GetQuestClearCount(0), 0);

    Quit();
    StartRun(GameMode::TimeTrial);
    _pilot.Jump();
    // The 1 comes from the jump in the first run: the fall did not clear it and the time trial's
    // jump did not add to it.
    EXPECT_EQ(GameDataManager::GetQuestClearCount(1), 1);
}

TEST_F(QuestTest, TheStepStoneQuestPaysAndMovesOnByAHundred) {
    // With the target at 2, three jumps pass it once: one chest is earned and the target becomes 2
    // + 100 = 102.
    store().SetInt("ReachStepStoneQuestTargetIndex", 2);
    StartRun();
    _pilot.Jump(Aim::Fatality, 3);
    EXPECT_EQ(Hero()._earnedChestList, std::vector{ChestType::Great});
    EXPECT_EQ(GameDataManager::GetReachStepStoneQuestTargetIndex(), 102);
}

TEST_F(QuestTest, ThePauseMenuHoldsAJumpInTheAirUntilItIsClosed) {
    StartRun();
    // One round uses the buttons and the other the back key, which both opens and closes the menu.
    for (const bool usesBackKey : {false, true}) {
        _pilot.Launch(Aim::Fatality);
        Wait(0.2f);
        usesBackKey ? Back() : Tap("PlayUIController._pauseButton");
        const Vec3 position = Hero().node().position();
        Wait(2);
        // Exact equality is meant: while the menu is open the hero may not move at all.
        EXPECT_EQ(Hero().node().position(), position);
        usesBackKey ? Back() : Tap("QuestUIController._resumeButton");
        EXPECT_TRUE(_pilot.WaitForTurn());
    }
    // One for each launch, so both interrupted jumps were completed after the pause.
    EXPECT_EQ(Hero()._currTileIndex, 2);
}

TEST_F(QuestTest, LeavingAsksFirstAndThenIgnoresTheBackKey) {
    StartRun();
    // Turns false when the run's scene is gone, which is how the end of the run is noticed below.
    const Ref<GameManager> run = &CurrentRun();
    Back();
    Wait(0.4f);
    Tap("QuestUIController._goToMainButton");
    // This closes the question and not the pause menu behind it, so time stays stopped.
    Back();
    EXPECT_EQ(Time::Scale(), 0);

    Tap("QuestUIController._goToMainButton");
    Wait(0.4f);
    Press("PopupUIController._okButton");
    // In one frame, as the scene is replaced at the end of the next.
    engine().input().Post({.kind = InputEvent::Kind::Release, .position = engine().input().pointer()});
    Back();
    // The run must still exist here, otherwise the back key would not have been tried during the
    // leaving.
    ASSERT_TRUE(run);
    EXPECT_TRUE(IsShown("QuestUIController"));
    WaitFor("the lobby", [&] { return !run; });
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(QuestTest, LeavingByThePauseMenuLosesTheRunsGold) {
    StartRun();
    const int stored = GameDataManager::GetInt(GameDataID::Gold);
    // Gold does not come with every jump, so up to 20 are made until some is held; without any,
    // the comparison at the end would prove nothing.
    for (int jump = 0; jump < 20 && CurrentRun()._goldCount == 0; ++jump) ASSERT_TRUE(_pilot.Jump());
    ASSERT_GT(CurrentRun()._goldCount, 0);

    Tap("PlayUIController._pauseButton");
    Until("QuestUIController._goToMainButton");
    Tap("QuestUIController._goToMainButton");
    Until("PopupUIController._okButton");
    Tap("PopupUIController._okButton");
    Until("GameUIController._adventureModeButton");
    // Gives a payment that arrives late in the lobby time to show up.
    Wait(3);
    EXPECT_EQ(GameDataManager::GetInt(GameDataID::Gold), stored);
}

}  // namespace
}  // namespace ostrela
