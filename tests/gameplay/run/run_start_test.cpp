/*
 * Checks how a run begins in each mode, with and without a stored waypoint, from the lobby or as a
 * restart. One parameterised test takes both routes to the same checks, so a restart must end in
 * the same state as a fresh start. A last test covers the lobby itself: a stored waypoint counts
 * as a finished tutorial, and quitting needs confirmation.
 */
#include "gameplay/world/background_manager.h"
#include "platform/engine.h"
#include "platform/scene/scenes.h"
#include "support/near.h"
#include "support/run_test.h"

namespace ostrela {
namespace {

struct Start {
    const char* name;
    GameMode mode;
    int waypoint;
    bool isRestart;
    BackgroundTheme theme;
};

class RunStart : public RunTest, public testing::WithParamInterface<Start> {};

TEST_P(RunStart, PutsTheHeroBeforeHisFirstTileInTheModesWorld) {
    const Start& start = GetParam();
    // With 0 nothing is stored, so those rows start as a player who has no waypoint.
    if (start.waypoint > 0) StoreWaypoint(start.waypoint);
    if (start.isRestart) {
        // As an end-of-run screen asks for it, and with time stopped as a pause menu leaves it.
        OpenLobby(start.mode);
        // The flag has to be stored before the scene loads, since the new scene starts the run by
        // it.
        store().SetInt(StoredKey::kIsRestart, 1);
        Time::SetScale(0);
        Scenes::Load("GameScene");
        Step();
        _pilot.WaitForTurn();
    } else {
        StartRun(start.mode);
    }

    EXPECT_EQ(BackgroundManager::_sharedInstance->_backgroundTheme, start.theme);
    // The hero stands at the origin even with waypoint 25. Only the counting moves on: his tile is
    // 25 and his first target 26.
    EXPECT_THAT(HeroPosition(), IsWithin(0.01f, kZero));
    EXPECT_EQ(Hero()._currTileIndex, start.waypoint);
    EXPECT_EQ(TargetTile()->_index, start.waypoint + 1);
    // The flag is used up by the start, so a later load is not taken for a restart.
    EXPECT_EQ(store().GetInt(StoredKey::kIsRestart), 0);
    EXPECT_FALSE(IsShown("GameUIController._menuUIPanel"));
    // Three landings show that the run is playable and that the stopped time was not carried over.
    EXPECT_TRUE(_pilot.Jump(Aim::Fatality, 3));
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    , RunStart,
    testing::Values(Start{"Platform", GameMode::Normal, 0, false, BackgroundTheme::Forest},
                    Start{"PlatformAgain", GameMode::Normal, 0, true, BackgroundTheme::Forest},
                    Start{"Waypoint", GameMode::Normal, 25, false, BackgroundTheme::Forest},
                    Start{"WaypointAgain", GameMode::Normal, 25, true, BackgroundTheme::Forest},
                    Start{"TimeTrial", GameMode::TimeTrial, 25, false, BackgroundTheme::TimeTrial},
                    Start{"TimeTrialAgainWithoutAWaypoint", GameMode::TimeTrial, 0, true, BackgroundTheme::TimeTrial},
                    Start{"Dungeon", GameMode::InstantDungeon, 25, false, BackgroundTheme::InstantDungeonLava}),
    [](const auto& info) { return info.param.name; });

using RunDriver = RunTest;

TEST_F(RunDriver, APlayerWithAWaypointSkipsTheTutorialAndCanQuitFromTheLobby) {
    StoreValue(GameDataID::IsTutorialClear, 0);
    StoreWaypoint(10);
    OpenLobby(GameMode::Normal);
    EXPECT_TRUE(GameDataManager::GetIsTutorialClear());

    Back();
    Wait(0.5f);
    // The back key only brings up the question; the engine is told to quit once it is confirmed.
    EXPECT_FALSE(engine().wantsToQuit());
    Tap("PopupUIController._okButton");
    EXPECT_TRUE(engine().wantsToQuit());
}

}  // namespace
}  // namespace ostrela
