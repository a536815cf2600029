#pragma once

// Where the step-stone quest's target lies. The hero meets the next waypoint within the longest stretch of the last,
// and a target that he reaches moves on by a stride, so the target lies ahead of the last waypoint by no more than the
// longest stretch and a stride. Past the farthest tile the last waypoint stays at it, and so the target stops.

#include <cstdint>

#include "core/data/game_data_manager.h"
#include "core/data/progress_limits.h"

namespace ostrela {

// Whether the target lies past the waypoint at this tile, and no farther ahead than honest play takes it.
constexpr bool IsStepStoneTargetAhead(int waypointTile, int target) {
    return target > waypointTile &&
           target <= int64_t{waypointTile} + kLongestWaypointDistance + GameDataManager::kStepStoneStride;
}

// Whether reaching the target moves it on, which keeps it ahead of the waypoint at this tile.
constexpr bool CanStepStoneTargetMoveOn(int waypointTile, int target) {
    return IsStepStoneTargetAhead(waypointTile, CountPlus(target, GameDataManager::kStepStoneStride));
}

}  // namespace ostrela
