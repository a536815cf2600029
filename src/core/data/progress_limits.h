#pragma once

// How far honest play takes a player in a year. A saved game from elsewhere is held to these bounds, and the rules that
// grow with the path stay inside their types up to them and beyond.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "platform/base/clock.h"

namespace ostrela {

// Where the adds of a stored count stop.
inline constexpr int kMostCount = std::numeric_limits<int>::max();

// A tile takes more than a second: the shortest jump's flight alone lasts 0.84 s, and a landing holds the hero longer.
inline constexpr int kFarthestTile = 365 * kDay;
// The stretches between waypoints begin at the shortest and grow to the longest.
inline constexpr int kFirstWaypointDistance = 10;
inline constexpr int kLongestWaypointDistance = 100;

// No more points can be spent on one of the stats that take them.
inline constexpr int kStatPointLimit = 99;

// The largest goal that a quest draws, the gold quest's.
inline constexpr int kMostQuestGoal = 149;
// No timer that the game sets runs longer.
inline constexpr int kLongestTimerWait = 12 * kHour;
// The free Large chest's waits, by the number of free chests taken before; the last one holds from then on.
inline constexpr std::array kFreeChestWaits{kMinute, 3 * kMinute, 6 * kMinute, 6 * kHour, kHour, 6 * kHour};
inline constexpr int kLongestFreeChestWait = std::ranges::max(kFreeChestWaits);

// A count raised by an amount, held at the limits of its type instead of wrapping round.
constexpr int CountPlus(int count, int amount) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{count} + amount, std::numeric_limits<int>::min(), kMostCount));
}

// A float amount truncated to a whole one, held inside an int.
constexpr int WholeCount(float amount) {
    // The largest float below 2^31.
    constexpr float kLargestWhole = 2147483520.0f;
    return static_cast<int>(std::clamp(amount, -kLargestWhole, kLargestWhole));
}

}  // namespace ostrela
