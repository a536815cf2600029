#pragma once

// Where the waypoints lie along the path. The first lies a stretch past the first tile and each one after it the
// stretch stored when the one before was reached. Reaching one lays the next farther off, up to the longest stretch; a
// run that reaches none brings it nearer, down to a floor. The game stores the tile of the last waypoint reached, the
// stretch to the next and how many were reached, and a saved game from elsewhere is held to what these rules can
// have stored. Every rule takes any int: a count below none reads as none, and one past the growth as the longest.

#include <algorithm>
#include <cstdint>

#include "core/data/progress_limits.h"

namespace ostrela {

// Each waypoint reached lays the next one so much farther off, until the stretch is the longest.
inline constexpr int kWaypointDistanceGrowth = 5;
inline constexpr int kWaypointsToLongestDistance =
    (kLongestWaypointDistance - kFirstWaypointDistance) / kWaypointDistanceGrowth;
// A run that reaches no waypoint brings the next one so much nearer, but no nearer than the floor.
inline constexpr int kWaypointDistanceShortening = 2;
inline constexpr int kShortenedWaypointDistanceFloor = 25;

// Tiles to the next waypoint, after reaching so many.
constexpr int WaypointDistanceAt(int waypointLevel) {
    return kFirstWaypointDistance + kWaypointDistanceGrowth * std::clamp(waypointLevel, 0, kWaypointsToLongestDistance);
}

// Tiles to the next waypoint after a run that reached none.
constexpr int ShortenedWaypointDistance(int distance) {
    if (distance <= kShortenedWaypointDistanceFloor) return distance;
    return std::max(distance - kWaypointDistanceShortening, kShortenedWaypointDistanceFloor);
}

// The nearest that runs which reach none can bring the next waypoint, after reaching so many.
constexpr int ShortestWaypointDistanceAt(int waypointLevel) {
    return std::min(WaypointDistanceAt(waypointLevel), kShortenedWaypointDistanceFloor);
}

// Whether the stretch is the level's own or one that runs which reached none have shortened it to.
constexpr bool CanHoldWaypointDistance(int waypointLevel, int distance) {
    const int longest = WaypointDistanceAt(waypointLevel);
    if (distance == longest || distance == ShortestWaypointDistanceAt(waypointLevel)) return true;
    return distance > kShortenedWaypointDistanceFloor && distance < longest &&
           (longest - distance) % kWaypointDistanceShortening == 0;
}

// The stretches of the levels before this one, added up. Past the growth neither kind of stretch changes any more.
constexpr int64_t SumOfWaypointDistances(int waypointLevel, int (*distanceAt)(int)) {
    const int growing = std::clamp(waypointLevel, 0, kWaypointsToLongestDistance);
    int64_t sum = 0;
    for (int level = 0; level < growing; ++level) sum += distanceAt(level);
    return sum + int64_t{std::max(waypointLevel - growing, 0)} * distanceAt(growing);
}

// The tile of the last of so many waypoints, had each stretch before it been held at its shortest, or at its
// longest. Honest play leaves it between the two, though not on every tile between: one short of the farthest is never
// held.
constexpr int64_t NearestWaypointTile(int waypointLevel) {
    return SumOfWaypointDistances(waypointLevel, ShortestWaypointDistanceAt);
}
constexpr int64_t FarthestWaypointTile(int waypointLevel) {
    return SumOfWaypointDistances(waypointLevel, WaypointDistanceAt);
}

// Whether honest play can have stored this tile and stretch after reaching so many waypoints. It can after reaching
// none only at the first tile, with the first stretch, and never after reaching fewer than none.
constexpr bool CanHoldWaypoint(int waypointLevel, int64_t tile, int distance) {
    return waypointLevel >= 0 && tile >= NearestWaypointTile(waypointLevel) &&
           tile <= FarthestWaypointTile(waypointLevel) && CanHoldWaypointDistance(waypointLevel, distance);
}

// The most waypoints whose nearest tile lies within so many tiles. Each stretch is at least the first.
constexpr int MostWaypointsWithin(int tiles) {
    int most = tiles / kFirstWaypointDistance;
    int fewest = 0;
    while (fewest < most) {
        const int middle = fewest + (most - fewest + 1) / 2;
        if (NearestWaypointTile(middle) <= tiles) {
            fewest = middle;
        } else {
            most = middle - 1;
        }
    }
    return fewest;
}
inline constexpr int kMostWaypoints = MostWaypointsWithin(kFarthestTile);

// The last waypoint reached, as the game stores it.
struct Waypoint {
    int tile;
    int distance;
    int level;

    bool operator==(const Waypoint&) const = default;
};

// What a landing on the waypoint at this tile stores, after reaching so many before it. A run goes on past the farthest
// tile, but what it stores stays within what a saved game from elsewhere is held to: the farthest tile, and the most
// waypoints that it holds. Before the farthest tile honest play meets neither bound.
constexpr Waypoint WaypointReachedAt(int tile, int waypointLevel) {
    const auto level = static_cast<int>(std::clamp<int64_t>(int64_t{waypointLevel} + 1, 0, kMostWaypoints));
    return {std::min(tile, kFarthestTile), WaypointDistanceAt(level), level};
}

}  // namespace ostrela
