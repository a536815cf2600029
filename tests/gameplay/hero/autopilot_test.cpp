/*
 * Checks that the pilot the other tests rely on does what it is asked: it lands the chosen blow,
 * takes event tiles, hits a chosen prize on the wheel and gets far along the path. The fixture
 * offers a hero at the highest level and a way to the next wheel. The last test runs the driver
 * from a script and compares what it prints for equal and different seeds.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "core/data/game_data_manager.h"
#include "driver/aiming.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/hero/ragdoll.h"
#include "gameplay/path/target_tile_controller.h"
#include "support/run_test.h"

namespace ostrela {
namespace {

using testing::ElementsAre;

// Bounds the searches, so that a kind of tile that does not turn up fails the test instead of
// running on.
constexpr int kLastTileToTry = 400;

class AutopilotTest : public RunTest {
protected:
    // The highest level keeps level-ups, with their chests and their healing, out of the way.
    void StartVeteranRun() {
        StoreLevel(60);
        StartRun();
    }

    // Passes monsters until a wheel stands beside the target with all of its top in reach.
    void GoToNextWheel() {
        // Probes the wheel 2.5 units to either side of its centre, as seen by the hero. Both ends
        // must be in reach, because a prize may lie on either side.
        const auto isWheelInReach = [] {
            const TargetTileController* tile = EventTileBesideTarget();
            if (!tile || tile->_tileType != TileType::WheelOfFortune) return false;
            const Vec3 centre = WithY(tile->node().position(), 0);
            return IsInReach(centre + 2.5f * Hero().node().right()) && IsInReach(centre - 2.5f * Hero().node().right());
        };
        while (!isWheelInReach()) ASSERT_TRUE(_pilot.Jump() && Hero()._currTileIndex < kLastTileToTry);
    }

    // How high his head is, on the whole, in the first tenth of a second after he has landed.
    float HeadHeightAsHeLands() {
        // Stepping moves the game on by six frames, so what has to be seen at the landing itself
        // must be read before this call. Measuring from his own position takes the height of the
        // ground out.
        constexpr int kFrames = 6;
        float sum = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            Step();
            sum += Hero().node().Child(kHeadBone).position().y - HeroPosition().y;
        }
        return sum / kFrames;
    }
};

TEST_F(AutopilotTest, LandsTheBlowThatItAimsFor) {
    StartRun();
    // In the order normal, fatality, haymaker, and counted anew at each call.
    const auto blows = [] { return std::array{Hero()._normalAttackCnt, Hero()._fatalityCnt, Hero()._haymakerCnt}; };

    ASSERT_TRUE(_pilot.Jump(Aim::Normal, 3));
    EXPECT_THAT(blows(), ElementsAre(3, 0, 0));
    ASSERT_TRUE(_pilot.Jump(Aim::Fatality, 3));
    EXPECT_THAT(blows(), ElementsAre(3, 3, 0));
    ASSERT_TRUE(_pilot.Jump(Aim::Haymaker, 3));
    EXPECT_THAT(blows(), ElementsAre(3, 3, 3));
    EXPECT_EQ(CurrentRun()._clearCount, 9);
    // Nine monsters are cleared but the combo is 6: the three fatalities and three haymakers
    // count, the normal blows before them do not.
    EXPECT_EQ(CurrentRun()._comboCount, 6);

    EXPECT_FALSE(_pilot.Jump(Aim::Miss));
    EXPECT_EQ(GameDataManager::GetAchievementCount(AchievementID::Death_Fall_InField), 1);
}

// Runs until six kinds of event tile and four kinds of shrine have been taken. What a tile offers
// is noted before the jump and compared with what the hero has after it.
TEST_F(AutopilotTest, TakesEveryKindOfEventTile) {
    StartVeteranRun();
    std::set<TileType> taken;
    std::set<ShrineType> shrines;
    std::map<TileType, float> heads;
    while (taken.size() < 6 || shrines.size() < 4) {
        ASSERT_LT(Hero()._currTileIndex, kLastTileToTry);
        const TargetTileController* event = EventTileBesideTarget();
        // An event may also lie on the path itself, so without one beside it the target's own type
        // is used.
        const TargetTileController& tile = event ? *event : *TargetTile();
        const TileType type = tile._tileType;
        const ShrineType shrine = tile._shrineType;
        const ChestType chest = tile._chestType;
        const int tickets = GameDataManager::GetTimeTrialCount();
        const size_t chests = Hero()._earnedChestList.size();
        // The portal comes last, as it leads away from the path.
        const bool isDue = type != TileType::Portal || (taken.size() == 5 && shrines.size() == 4);
        // A portal that comes too early is passed by with an ordinary blow on the monster.
        ASSERT_TRUE(_pilot.Launch(isDue ? Aim::Event : Aim::Fatality));
        WaitFor("the landing", [] { return Hero()._playerState != HeroState::Jumping; });
        // Decided by the state he lands in and not by the tile's type, and read before the frames
        // below move him on.
        const bool isEvent =
            Hero()._playerState == HeroState::GetEventTile || Hero()._playerState == HeroState::EntranceBossStage;
        const float head = HeadHeightAsHeLands();
        ASSERT_TRUE(_pilot.WaitForTurn());
        if (!isEvent) continue;

        taken.insert(type);
        heads[type] = head;
        if (type == TileType::Shrine) {
            shrines.insert(shrine);
            // The newest buff stands first in the list. A shrine of health is excused from this
            // check.
            EXPECT_TRUE(shrine == ShrineType::Health || Hero()._earnedShrineList.at(0) == shrine);
        } else if (type == TileType::Chest) {
            // The old length is the index of the new chest, and at() throws if none was added.
            EXPECT_EQ(Hero()._earnedChestList.at(chests), chest);
        } else if (type == TileType::KeyTile) {
            EXPECT_EQ(GameDataManager::GetTimeTrialCount(), tickets + 1);
        } else if (type == TileType::Waypoint) {
            EXPECT_EQ(GameDataManager::GetInt(GameDataID::WaypointPos), Hero()._currTileIndex);
        }
    }
    // The portal was kept for last, so the run has to end up in the arena.
    EXPECT_TRUE(CurrentRun()._isBossStage);
    // He lands on a key or the wheel in a crouch, from which he rises to cheer; on a chest or a shrine he cheers at
    // once.
    for (const TileType crouched : {TileType::KeyTile, TileType::WheelOfFortune}) {
        EXPECT_LT(heads[crouched], heads[TileType::Chest] - 0.01f) << EnumName(crouched);
        EXPECT_LT(heads[crouched], heads[TileType::Shrine] - 0.01f) << EnumName(crouched);
    }
}

class WheelTest : public AutopilotTest, public testing::WithParamInterface<int> {};

TEST_P(WheelTest, WinsThePrizeThatItAimsFor) {
    const int outcome = GetParam();
    // Gives each prize a run of its own.
    options().engine.seed = outcome + 1;
    StartVeteranRun();
    // The asserts inside the helper end only the helper, so a failed search has to be caught here.
    ASSERT_NO_FATAL_FAILURE(GoToNextWheel());
    Wait(2);
    PlayerController& hero = Hero();
    // Low enough that a fifth of his maximum fits in without being cut off.
    hero._playerHp = 10;
    const int gold = CurrentRun()._goldCount;
    const size_t chests = hero._earnedChestList.size();

    ASSERT_TRUE(_pilot.JumpOntoWheel(outcome));
    Wait(4);
    // Each prize is there exactly when it was aimed for.
    const bool isWon[] = {
        hero._masterTicketCount == 5 && GameDataManager::GetTimeTrialCount() == 10,
        hero._attackBonus == 2 && hero._attackBonusCount == 5,
        CurrentRun()._goldCount == gold + 500,
        hero._fatalityBonus == 2 && hero._fatalityBonusCount == 3,
        hero._earnedChestList.size() == chests + 1 && hero._earnedChestList.back() == ChestType::Great,
        hero._playerHp == 10 + hero._paramCtrl->GetHealth() / 5,
        hero._fatalityBonus == 0.5f && hero._fatalityBonusCount == 3,
    };
    // Seven prizes are checked each time, so a wrong one fails even if the right one came too. For
    // outcome 2 only the 500 gold may be true. Outcomes 3 and 6 both last three actions and differ
    // by a bonus of 2 or 0.5.
    for (int prize = 0; prize < std::ssize(isWon); ++prize) EXPECT_EQ(isWon[prize], prize == outcome) << prize;
}

INSTANTIATE_TEST_SUITE_P(Prizes, WheelTest, testing::Range(0, 7));

class LongRunTest : public AutopilotTest, public testing::WithParamInterface<int> {};

// He starts without a stored level here, so levelling up on the way is part of what the pilot has
// to handle.
TEST_P(LongRunTest, RunsPastTile200) {
    options().engine.seed = GetParam();
    StartRun();
    while (Hero()._currTileIndex <= 200) ASSERT_TRUE(_pilot.Jump()) << DescribeState(*this);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongRunTest, testing::Values(1, 2, 3));

TEST(Autopilot, TheSameSeedAndScriptGiveTheSameRun) {
    // Each call has a driver of its own, gone before the next one starts. What the script prints
    // is joined into one string, which stands for the whole run.
    const auto play = [](uint32_t seed) {
        Driver driver;
        driver.options().engine.seed = seed;
        std::string lines;
        driver.Run(R"(
            set IsTutorialClear 1
            set IsFirstPurchase 1
            until GameUIController._adventureModeButton
            wait 1
            tap GameUIController._adventureModeButton
            jump 3 normal
            state
            jump 12 event
            state
            show PlayUIController._earnedGoldText
            jump 1 miss
            state)",
                   [&lines](const std::string& line) { lines += line; });
        return lines;
    };
    const std::string first = play(7);
    EXPECT_THAT(first, testing::HasSubstr(R"("mode":"Normal","hero":"Death")"));
    EXPECT_EQ(play(7), first);
    // A different seed must change the output, or the equality above would prove nothing.
    EXPECT_NE(play(8), first);
}

}  // namespace
}  // namespace ostrela
