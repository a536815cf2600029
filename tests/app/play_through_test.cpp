/*
 * Takes one player from an empty data directory through six stages in a single test: tutorial,
 * boss, shop and equipment, dungeon, time trial, and a language change with a restart. The stages
 * share one running game and its stored progress, so their order matters: each begins where the
 * one before left the player, mostly in the lobby. Input goes through taps on named targets, the
 * back key and the pilot's jumps, while the stored values are read only to steer loops and check
 * results.
 */
#include <algorithm>

#include "core/data/game_data_manager.h"
#include "core/data/hero_level.h"
#include "core/equipment/equipment_piece.h"
#include "core/text/localization_manager.h"
#include "driver/target.h"
#include "driver/temporary_directory.h"
#include "gameplay/boss/boss_test.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "platform/base/enum_names.h"

namespace ostrela {
namespace {

// The dungeon opens at the weekend.
constexpr std::string_view kSaturday = "2026-01-03 10:00:00";
constexpr std::string_view kAdventure = "GameUIController._adventureModeButton";
constexpr std::string_view kDungeon = "GameUIController._instantDungeonModeButton";
constexpr std::string_view kTimeTrial = "GameUIController._timeTrialModeButton";
constexpr std::string_view kEquipmentTab = "GameUIController._menuTabButton[0]";
constexpr std::string_view kSettingsButton = "SettingUIController._settingOnOffButton";
constexpr std::string_view kGerman = "SettingUIController._languageButton[6]";
constexpr std::string_view kCardButton = "OpenChestUIController._gachaEquipmentInfoUI/OKButton";
constexpr std::string_view kPicking = "MarketUIController._pickingUI";
constexpr int kMostRuns = 12;
constexpr int kMostJumpsInARun = 150;

// A new player, who has nothing stored at all, plays every part of the game by touch alone.
class PlayThrough : public BossTest {
protected:
    // The test calls StartGame only after this, so the first start already finds the empty
    // directory and the Saturday.
    PlayThrough() {
        options().engine.dataDirectory = _empty.path();
        SetClock(kSaturday);
    }

    // These three read the current value on each call, so a comparison across a step needs a copy
    // taken beforehand.
    static int64_t Exp() { return GameDataManager::GetPlayerExp(); }
    static int Level() { return LevelForExp(Exp()); }
    static int Gold() { return GameDataManager::GetInt(GameDataID::Gold); }

    // Every chest that the shop lays out, each card closed in turn.
    int PickEveryChest() {
        int count = 0;
        // Chest numbers start again at 0 in each bundle and must have no gaps, since the first one
        // missing or hidden ends the bundle. With two chests in bundle 0, Chest0 and Chest1 are
        // tapped, Chest2 is not found, and bundle 1 follows. Once the picking screen is gone, the
        // remaining bundles are passed over without a tap.
        for (int bundle = 0; bundle < 3; ++bundle) {
            for (int chest = 0; IsShown(kPicking); ++chest) {
                const std::string target = fmt::format("MarketUIController._chestAnchor[{}]/Chest{}", bundle, chest);
                const Node* node = FindTarget(target);
                if (!node || !node->isShown()) break;
                Tap(target);
                Until(kCardButton);
                Tap(kCardButton);
                Wait(0.5f);
                ++count;
            }
        }
        return count;
    }

    // Adventure runs, each fallen out of, until the condition holds.
    void PlayNormalRunsUntil(std::string_view what, const std::function<bool()>& holds) {
        // Needs the lobby with the adventure mode already selected, because a single tap must
        // start the run. If the condition holds at the outset, no run is played.
        for (int run = 0; run < kMostRuns && !holds(); ++run) {
            Tap(kAdventure);
            // The condition is tested before the jump, so no further jump is made once it holds. A
            // jump that returns false ends the loop too.
            for (int jump = 0; jump < kMostJumpsInARun && !holds() && _pilot.Jump(); ++jump) continue;
            // The loop may stop with the hero still alive, when the condition holds or the jumps
            // are used up; a deliberate miss then ends the run before the way home.
            if (!Hero().isRunOver()) _pilot.Jump(Aim::Miss);
            GoToLobby();
        }
        // A failure here returns from this helper alone, not from the test that called it.
        ASSERT_TRUE(holds()) << what;
    }

    TemporaryDirectory _empty;
};

TEST_F(PlayThrough, FromNothingStoredThroughEveryModeAndARestart) {
    StartGame();
    {
        SCOPED_TRACE("the tutorial");
        ASSERT_TRUE(_pilot.WaitForTurn());
        for (int jump = 0; jump < 12 && !GameDataManager::GetIsTutorialClear(); ++jump) ASSERT_TRUE(_pilot.Jump());
        ASSERT_TRUE(GameDataManager::GetIsTutorialClear());
    }
    {
        SCOPED_TRACE("the Minotaur through a portal, in the run that the tutorial turns into");
        EnterThroughPortal();
        EXPECT_GE(GameDataManager::GetInt(GameDataID::WaypointPos), 50) << "a waypoint is passed on the way";
        // Copied before the first blow: the stage asks only that the boss is hurt within 40 turns,
        // not that he is beaten.
        const int bossHp = Boss()._hp;
        for (int turn = 0; turn < 40 && IsFighting(); ++turn) _pilot.Jump(Aim::Normal);
        EXPECT_LT(Boss()._hp, bossHp);
        if (!Hero().isRunOver()) _pilot.Jump(Aim::Miss);
        GoToLobby();
    }
    {
        SCOPED_TRACE("the welcome offer's chests and a piece worn from them");
        Until("DailyFirstPurchaseUIController._buyButton");
        Tap("DailyFirstPurchaseUIController._buyButton");
        Wait(1);
        EXPECT_GT(PickEveryChest(), 0);
        WaitFor("the shop to close", [this] { return !IsShown(kPicking); });
        Back();
        Wait(1);
        const std::vector<EquipmentPiece> pieces = EquipmentPiece::All();
        // The iterator points into the local copy of the list, so it stays valid while the taps
        // below change what is worn.
        const auto found = std::ranges::find_if(pieces, &EquipmentPiece::IsNew);
        ASSERT_NE(found, pieces.end());
        Tap(kEquipmentTab);
        Wait(1);
        Tap(fmt::format("BlacksmithUIController._equipmentUITab[{}]", Index(found->type)));
        Wait(0.5f);
        // The strip opens on the newest piece.
        Tap(fmt::format("ArmoryScrollViewController._equipmentItemImage[{}]", found->index));
        Tap("BlacksmithUIController._equipButton");
        EXPECT_EQ(EquipmentPiece::Worn(found->type), *found);
        Back();
        Wait(1);
        ASSERT_TRUE(IsAtLobby());
    }
    {
        SCOPED_TRACE("the dungeon");
        const int tickets = GameDataManager::GetTimeTrialCount();
        // The first tap selects the mode and the second starts it, here and for the time trial
        // below.
        Tap(kDungeon);
        Wait(1);
        Tap(kDungeon);
        ASSERT_TRUE(_pilot.WaitForTurn());
        EXPECT_EQ(CurrentRun()._gameMode, GameMode::InstantDungeon);
        EXPECT_EQ(GameDataManager::GetTimeTrialCount(), tickets - 1);
        for (int jump = 0; jump < 60 && _pilot.Jump(); ++jump) continue;
        GoToLobby();
    }
    {
        SCOPED_TRACE("a time trial, from level 5");
        Tap(kAdventure);
        Wait(1);
        // Experience from the earlier stages counts, so fewer runs may be needed.
        PlayNormalRunsUntil("level 5", [] { return Level() >= 5; });
        Tap(kTimeTrial);
        Wait(1);
        Tap(kTimeTrial);
        ASSERT_TRUE(_pilot.WaitForTurn());
        EXPECT_EQ(CurrentRun()._gameMode, GameMode::TimeTrial);
        _pilot.Jump(Aim::Fatality, 5);
        _pilot.Jump(Aim::Miss);
        GoToLobby();
    }
    {
        SCOPED_TRACE("German, and a restart that keeps it all");
        Tap(kSettingsButton);
        Wait(1);
        Tap(kGerman);
        Wait(1);
        // Checked before the restart as well as after, which tells a failed translation from a
        // language that was not kept.
        EXPECT_EQ(TextOf(std::string(kAdventure) + "/Name"), "Abenteuer");
        const int64_t exp = Exp();
        const int gold = Gold();
        Quit();
        StartGame();
        Wait(1);
        EXPECT_EQ(TextOf(std::string(kAdventure) + "/Name"), "Abenteuer");
        EXPECT_EQ(Exp(), exp);
        EXPECT_EQ(Gold(), gold);
        EXPECT_TRUE(GameDataManager::GetIsTutorialClear());
        EXPECT_TRUE(IsShown(kAdventure)) << "the lobby, not the tutorial";
    }
}

}  // namespace
}  // namespace ostrela
