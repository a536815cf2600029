/*
 * Tests the arithmetic of waypoints, the tiles that a run aims for and the stretches between them,
 * without an engine. One helper plays out each state that the rules can lead to, level by level,
 * and the bounds computed by the rules are compared with what it found. The other tests go to the
 * far end of the course and to the extremes of int, where a sum could overflow or a stored
 * waypoint could leave the permitted range.
 */
#include "core/data/waypoint_rules.h"

#include <limits>
#include <set>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/data/step_stone_rules.h"

namespace ostrela {
namespace {

// A few levels past the last that lengthens the stretch.
constexpr int kPlayedLevels = kWaypointsToLongestDistance + 3;

// Every tile and stretch that play stores, by the number of waypoints reached: from the first tile, runs that reach
// none shorten the stretch, and a landing on the next waypoint stores its tile and the stretch of the new level.
std::vector<std::set<std::pair<int, int>>> PlayedWaypoints() {
    // Indexed by level from 0 to kPlayedLevels inclusive, hence one more entry than levels played.
    std::vector<std::set<std::pair<int, int>>> played(kPlayedLevels + 1);
    played[0] = {{0, kFirstWaypointDistance}};
    for (int level = 0; level <= kPlayedLevels; ++level) {
        // A copy to work through, because the set itself grows inside the loop.
        std::vector<std::pair<int, int>> failures(played[level].begin(), played[level].end());
        while (!failures.empty()) {
            const auto [tile, distance] = failures.back();
            failures.pop_back();
            const std::pair shortened{tile, ShortenedWaypointDistance(distance)};
            // Only a pair not seen before is followed further. The loop ends because shortening
            // comes to rest: 26 becomes 25, and 25 stays 25.
            if (played[level].insert(shortened).second) failures.push_back(shortened);
        }
        // The last level has its shortened stretches by now, but no entry after it to fill.
        if (level == kPlayedLevels) break;
        for (const auto& [tile, distance] : played[level]) {
            // From tile 0 with a stretch of 10 the next waypoint is at 10 with 15, and the one
            // after it at 25 with 20.
            played[level + 1].insert({tile + distance, WaypointDistanceAt(level + 1)});
        }
    }
    return played;
}

TEST(WaypointRules, WaypointsGrowApartAndFailureBringsThemNearer) {
    // The stretch starts at 10 and grows by 5 a level: 10 + 5 * 17 is 95, and level 18 reaches
    // 100, where it stays for any higher level.
    for (const auto& [level, distance] :
         {std::pair{0, 10}, {1, 15}, {17, 95}, {18, 100}, {40, 100}, {2147483647, 100}}) {
        EXPECT_EQ(WaypointDistanceAt(level), distance);
    }
    // A failure takes off 2, but 26 stops at 25 and not at 24. What is already at 25 or shorter,
    // like the first stretch of 10, is left alone.
    for (const auto& [before, after] : {std::pair{40, 38}, {26, 25}, {25, 25}, {10, 10}}) {
        EXPECT_EQ(ShortenedWaypointDistance(before), after);
    }
}

TEST(WaypointRules, TheBoundsAreThoseOfPlay) {
    const auto played = PlayedWaypoints();
    for (int level = 0; level <= kPlayedLevels; ++level) {
        SCOPED_TRACE(level);
        std::set<int> tiles;
        std::set<int> distances;
        for (const auto& [tile, distance] : played[level]) {
            tiles.insert(tile);
            distances.insert(distance);
            EXPECT_TRUE(CanHoldWaypoint(level, tile, distance)) << tile << " + " << distance;
        }
        // A set is ordered, so its first tile is the nearest and its last the farthest.
        EXPECT_EQ(NearestWaypointTile(level), *tiles.begin());
        EXPECT_EQ(FarthestWaypointTile(level), *tiles.rbegin());
        // Runs from 0 to one past the longest stretch, so that lengths which play never produces
        // are refused too.
        for (int distance = 0; distance <= kLongestWaypointDistance + 1; ++distance) {
            EXPECT_EQ(CanHoldWaypointDistance(level, distance), distances.contains(distance)) << distance;
        }
    }
}

TEST(WaypointRules, AYearOfTilesHoldsTheMostWaypointsAtTheirShortest) {
    // 10 + 15 + 20, and then 25 a waypoint.
    EXPECT_EQ(kMostWaypoints, 3 + (kFarthestTile - 45) / 25);
    // The division above rounds down, so this many waypoints still fit at their nearest and one
    // more does not.
    EXPECT_LE(NearestWaypointTile(kMostWaypoints), kFarthestTile);
    EXPECT_GT(NearestWaypointTile(kMostWaypoints + 1), kFarthestTile);
    EXPECT_TRUE(CanHoldWaypoint(kMostWaypoints, kFarthestTile, kLongestWaypointDistance));
    // 10 + 15 + ... + 95, and then 100 a waypoint, beyond what an int holds.
    EXPECT_EQ(FarthestWaypointTile(2147483647), 945 + 100 * (int64_t{2147483647} - 18));
}

TEST(WaypointRules, AnyCountIsReadWithoutOverflow) {
    constexpr int kLeast = std::numeric_limits<int>::min();
    constexpr int kMost = std::numeric_limits<int>::max();
    // A count below zero is read as no waypoint at all. At 5 tiles a level, -429496730 would give
    // -2147483650, just beyond the least int.
    for (const int level : {-1, -2, -429496730, kLeast}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(WaypointDistanceAt(level), kFirstWaypointDistance);
        EXPECT_EQ(NearestWaypointTile(level), 0);
        EXPECT_EQ(FarthestWaypointTile(level), 0);
        // Even the 10 that is right at level 0 is refused for a negative level.
        for (const int distance : {0, 5, kFirstWaypointDistance}) EXPECT_FALSE(CanHoldWaypoint(level, 0, distance));
    }
    for (const int distance : {kLeast, -1, kMost}) {
        EXPECT_FALSE(CanHoldWaypointDistance(kMost, distance));
        EXPECT_FALSE(CanHoldWaypoint(kMost, kMost, distance));
    }
    // The least int comes back unchanged; taking anything off it would overflow.
    EXPECT_EQ(ShortenedWaypointDistance(kLeast), kLeast);
    EXPECT_EQ(ShortenedWaypointDistance(kMost), kMost - kWaypointDistanceShortening);
    EXPECT_EQ(MostWaypointsWithin(kLeast), 0);
    EXPECT_FALSE(IsStepStoneTargetAhead(kMost, kMost));
    EXPECT_FALSE(IsStepStoneTargetAhead(kLeast, kMost));
    EXPECT_FALSE(CanStepStoneTargetMoveOn(kMost, kMost));
}

TEST(WaypointRules, PlayStoresNoWaypointBeyondTheFarthestThatItHolds) {
    // Takes the tile landed on and the level before the landing. The result holds the tile, the
    // next stretch and the raised level.
    EXPECT_EQ(WaypointReachedAt(10, 0), (Waypoint{10, 15, 1}));
    // At the end both are capped: a landing 100 tiles past the farthest is stored as the farthest,
    // and the level rises no more.
    EXPECT_EQ(WaypointReachedAt(kFarthestTile + kLongestWaypointDistance, kMostWaypoints),
              (Waypoint{kFarthestTile, kLongestWaypointDistance, kMostWaypoints}));
    EXPECT_EQ(WaypointReachedAt(kFarthestTile, std::numeric_limits<int>::max()).level, kMostWaypoints);
    // From each waypoint near the end that play can hold, by the shortest and the longest stretch it can hold.
    for (int level = kMostWaypoints - 2; level <= kMostWaypoints; ++level) {
        for (const int64_t tile : {NearestWaypointTile(level), int64_t{kFarthestTile}}) {
            for (const int distance : {kShortenedWaypointDistanceFloor, kLongestWaypointDistance}) {
                SCOPED_TRACE(fmt::format("{} + {} at {}", tile, distance, level));
                ASSERT_TRUE(CanHoldWaypoint(level, tile, distance));
                // The cast loses nothing, since the tile is at most kFarthestTile.
                const Waypoint reached = WaypointReachedAt(static_cast<int>(tile) + distance, level);
                // What a landing stores must itself be accepted as a waypoint again.
                EXPECT_TRUE(CanHoldWaypoint(reached.level, reached.tile, reached.distance));
                EXPECT_LE(reached.tile, kFarthestTile);
                EXPECT_LE(reached.level, kMostWaypoints);
            }
        }
    }
}

}  // namespace
}  // namespace ostrela
