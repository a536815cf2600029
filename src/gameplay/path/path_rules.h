#pragma once

// How the path grows harder. `createdIndex` counts the tiles of this run from 1; `index` is a tile's number, which a
// waypoint start carries over from earlier runs.

#include <string_view>
#include <vector>

#include "gameplay/path/target_tile_controller.h"
#include "platform/base/random.h"

namespace ostrela {

// Where a tile's foot stands, so that its top is at height 0.
inline constexpr float kTileFootY = -12;
inline constexpr float kWaypointFootY = -12.5f;

inline constexpr float kLongJump = 18;

// The distance along the path from one tile to the next.
struct GapBand {
    float shortest;
    float longest;
    bool hasLongJump;

    bool operator==(const GapBand&) const = default;
};
GapBand GapBandOf(int createdIndex, int index);

// Both take a draw from 0 to 9. The spawn point is the name of the tile's child on which its monster stands.
float TileScale(int createdIndex, int index, int draw, bool isWithEventTile);
std::string_view SpawnPoint(int createdIndex, int index, int draw);

// The event tiles, besides shrines, that are dealt before any of them comes again.
std::vector<TargetTileController::TileType> EventTileBag(GameMode mode, int index, int heroLevel);
// How many tiles lie from one event tile to the next: 3 to 9, mostly about 6.
int DrawEventGap();

// Takes a random item out of a bag that is not empty.
template <class Item>
Item DrawFromBag(std::vector<Item>& bag) {
    const auto drawn = bag.begin() + Random().Int(0, static_cast<int>(bag.size()));
    Item item = std::move(*drawn);
    bag.erase(drawn);
    return item;
}

}  // namespace ostrela
