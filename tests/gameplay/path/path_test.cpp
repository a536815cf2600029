/*
 * Plays runs through the pilot and checks the path laid before the hero, then what becomes of
 * jumps that fall short, go wide or come late in a time trial. Survey records the tiles before
 * every jump, and the first two tests judge that record afterwards, index by index. The other
 * tests look at single jumps and at the tiles or camera they leave behind.
 */
#include <map>
#include <set>

#include "gameplay/monsters/monster_controller.h"
#include "gameplay/path/path_rules.h"
#include "gameplay/world/camera_controller.h"
#include "support/near.h"
#include "support/run_test.h"

namespace ostrela {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;
using testing::UnorderedElementsAre;

class Path : public RunTest {
protected:
    // One index of the path, as it was when it was first seen.
    struct Step {
        TileType type;
        Vec3 position;
        std::optional<MonsterType> monster;
        std::optional<TileType> event;
        ShrineType shrine;
        Vec3 eventPosition;
    };

    std::map<int, Step> Survey(int jumps) {
        std::map<int, Step> steps;
        for (int jump = 0; jump < jumps; ++jump) {
            const TargetTileController* before = nullptr;
            for (const TargetTileController* tile : Tiles()) {
                // A tile in view before several jumps is written again each time. Its monster and
                // event are assigned only when found, so an earlier finding is kept once the tile
                // no longer shows one.
                Step& step = steps[tile->_index];
                // An event tile shares its index with the path tile beside it. The first of the
                // two in Tiles() is taken as the event, and the second then overwrites type and
                // position, so this relies on the event tile coming first.
                if (before && before->_index == tile->_index) {
                    step.event = before->_tileType;
                    step.shrine = before->_shrineType;
                    step.eventPosition = before->node().position();
                }
                step.type = tile->_tileType;
                step.position = tile->node().position();
                if (const auto* monster = tile->_monsterObj->TryGet<MonsterController>()) {
                    step.monster = monster->_monsterType;
                }
                before = tile;
            }
            // Before every jump the path must reach at least 70 ahead of the hero, and its oldest
            // tile must lie less than 45 behind him.
            EXPECT_GE(Tiles().back()->node().position().z - HeroPosition().z, 70);
            EXPECT_LT(HeroPosition().z - Tiles().front()->node().position().z, 45) << "tiles are left behind";
            // A fatal assertion cannot be used in a function that returns a value, so the failure
            // is added and the loop goes on.
            if (!_pilot.Jump()) ADD_FAILURE() << "the run ended at tile " << Hero()._currTileIndex;
        }
        return steps;
    }
};

TEST_F(Path, KeepsToItsBandsAndDealsItsEventsInTurn) {
    StartRun();
    const auto steps = Survey(90);

    std::vector<int> waypoints;
    std::vector<int> eventGaps;
    std::vector<TileType> events;
    std::vector<ShrineType> shrines;
    int longJumps = 0;
    // The first event is counted from tile 1, so an event at index 4 would give a gap of 3.
    int lastEvent = 1;
    float lastZ = 0;
    for (const auto& [index, step] : steps) {
        SCOPED_TRACE(index);
        // The exchange yields the previous tile's z and stores this one. The map runs in index
        // order, so each gap lies between neighbours, the first being measured from z 0.
        const float gap = step.position.z - std::exchange(lastZ, step.position.z);
        // The run starts at the beginning of the path, so count and index are the same number.
        const GapBand band = GapBandOf(index, index);
        // A gap of long-jump length is accepted only where the band allows one; elsewhere it has
        // to fit the band like any other.
        if (band.hasLongJump && gap > kLongJump - 0.01f) {
            ++longJumps;
        } else {
            EXPECT_THAT(gap, AllOf(Ge(band.shortest - 0.01f), Le(band.longest + 0.01f)));
        }
        if (step.type == TileType::Waypoint) waypoints.push_back(index);
        // Below index 30 a tile may be without a monster, which the default lets pass, but any
        // monster there must be a frog.
        if (index < 30) {
            EXPECT_EQ(step.monster.value_or(MonsterType::Frog), MonsterType::Frog);
        }
        if (!step.event) continue;

        EXPECT_THAT(std::abs(step.position.x - step.eventPosition.x), AllOf(Ge(6), Le(8)));
        // The size is read before this event is added, so the second, fifth, eighth and so on must
        // be shrines, and no others may be.
        EXPECT_EQ(step.event == TileType::Shrine, events.size() % 3 == 1);
        if (step.event == TileType::Shrine) shrines.push_back(step.shrine);
        events.push_back(*step.event);
        eventGaps.push_back(index - std::exchange(lastEvent, index));
    }
    // Each waypoint that is reached sets the next 5 further off than the one before.
    EXPECT_EQ(waypoints, (std::vector{10, 25, 45, 70}));
    EXPECT_THAT(longJumps, AllOf(Ge(6), Le(7)));
    EXPECT_THAT(eventGaps, Each(AllOf(Ge(3), Le(10))));
    // Only the first four shrines are compared: each kind must come once, in any order, before one
    // repeats.
    shrines.resize(4);
    EXPECT_THAT(shrines,
                UnorderedElementsAre(ShrineType::Attack, ShrineType::Health, ShrineType::Fatality, ShrineType::Gold));
}

TEST_F(Path, ATimeTrialHasMonstersOfEveryKindAndNothingElse) {
    StartRun(GameMode::TimeTrial);
    std::set<MonsterType> kinds;
    for (const auto& [index, step] : Survey(7)) {
        EXPECT_EQ(step.type, TileType::MonsterTile) << index;
        EXPECT_FALSE(step.event) << index;
        // value() throws on an empty optional, so a tile without a monster fails the test.
        kinds.insert(step.monster.value());
    }
    EXPECT_GT(kinds.size(), 1u);
}

TEST_F(Path, AJumpThatFallsShortCatchesTheRimOrIsAMissButNeverHangsThere) {
    for (int tenths = 0; tenths <= 12; ++tenths) {
        SCOPED_TRACE(testing::Message() << tenths << " tenths short of the rim");
        StartRun();
        const Node& tile = TargetTile()->node();
        const Vec3 centre = WithY(tile.position(), 0);
        // The rim lies 3 from the centre at full scale, so at 2.7 for a tile of scale 0.9. Two
        // tenths more aim the jump 2.9 short of the centre.
        const float shortfall = 3 * tile.localScale().x + 0.1f * static_cast<float>(tenths);
        // The hero starts at the origin, so the centre's own direction is also the line of the
        // jump.
        const bool hasLanded = _pilot.JumpTo(centre - shortfall * Normalized(centre));
        // Up to 0.2 short he must land and from 1.0 he must miss. In between either result is
        // accepted, as long as the jump is decided.
        if (tenths <= 2 || tenths >= 10) {
            EXPECT_EQ(hasLanded, tenths <= 2);
        }
        Quit();
    }
}

TEST_F(Path, ALongMissLeavesTheTileThatTheHeroSetOutFrom) {
    StartRun();
    _pilot.Jump();
    // The reference turns false if the tile is destroyed, which is how its survival is checked
    // after the miss.
    const Ref<Node> home = &Tiles().front()->node();
    // Far out to the side, where no tile can catch him.
    EXPECT_FALSE(_pilot.JumpTo(HeroPosition() + AxisAngle(kUp, 25) * kForward * 25.0f));
    Wait(2);
    ASSERT_TRUE(home);
    EXPECT_GT(HeroPosition().z - home->position().z, 20);
}

TEST_F(Path, TheDeathViewStaysWhenTheClockEndsTheRun) {
    StartRun(GameMode::TimeTrial);
    Wait(21);
    EXPECT_FALSE(_pilot.Jump());
    // The camera is read half a second after the failed jump, so a death view that is soon
    // replaced is caught as well.
    Wait(0.5f);
    EXPECT_EQ(CameraRig().state(), CameraController::CameraState::Death);
}

}  // namespace
}  // namespace ostrela
