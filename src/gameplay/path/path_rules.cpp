/*
 * Looks up the gaps, tile sizes and monster places that fit the progress made, and deals the event
 * tiles. The lookups go through one table of bands and leave the random draw to the caller, so
 * equal arguments give equal answers, while DrawEventGap draws for itself.
 */
#include "gameplay/path/path_rules.h"

#include <algorithm>
#include <array>

namespace ostrela {
namespace {

constexpr int kTilesPerBand = 10;
constexpr int kBandCount = 4;
// Beyond this tile even the start of a run is hard.
constexpr int kLastEasyIndex = 150;
constexpr int kFirstPortalIndex = 50;
constexpr int kLevelForTickets = 5;

constexpr std::array kScales{0.9f, 0.8f, 0.7f, 0.55f};
// Hardest first, so a band's spawn weights read hard, normal, easy.
constexpr std::array<std::string_view, 3> kSpawnPoints{"HardPoint", "NormalPoint", "EasyPoint"};

// The weights are out of 10.
struct Band {
    GapBand gap;
    std::array<int, kScales.size()> scaleWeights;
    std::array<int, kSpawnPoints.size()> spawnWeights;
};

constexpr Band kEarlyBands[kBandCount] = {
    {{13, 14, false}, {10, 0, 0, 0}, {0, 0, 10}},
    {{13, 15, false}, {7, 3, 0, 0}, {0, 0, 10}},
    {{12, 15, true}, {5, 5, 0, 0}, {0, 3, 7}},
    {{11, 15, true}, {3, 7, 0, 0}, {3, 5, 2}},
};
constexpr Band kLateBands[kBandCount] = {
    {{11, 13, false}, {0, 9, 1, 0}, {0, 0, 10}},
    {{11, 14, true}, {0, 7, 3, 0}, {0, 3, 7}},
    {{10, 15, true}, {0, 5, 5, 0}, {2, 3, 5}},
    {{10, 15, true}, {0, 3, 6, 1}, {3, 4, 3}},
};

// The row follows the tiles of this run and the table follows the tile's number. Tiles 1 to 10 use
// row 0, 11 to 20 row 1, and from 31 on row 3. A run that starts at number 200 thus begins in row
// 0 of the late table.
const Band& BandOf(int createdIndex, int index) {
    const int band = std::clamp((createdIndex - 1) / kTilesPerBand, 0, kBandCount - 1);
    return (index <= kLastEasyIndex ? kEarlyBands : kLateBands)[band];
}

template <size_t Count>
size_t ShareOf(int draw, const std::array<int, Count>& weights) {
    // Walks the weights, taking each off the draw. With {3, 5, 2}, a draw of 7 leaves 4 after the
    // first share, and 4 is below 5, so the answer is share 1. The last share takes whatever
    // remains.
    size_t share = 0;
    while (share + 1 < Count && draw >= weights[share]) draw -= weights[share++];
    return share;
}

}  // namespace

GapBand GapBandOf(int createdIndex, int index) {
    return BandOf(createdIndex, index).gap;
}

float TileScale(int createdIndex, int index, int draw, bool isWithEventTile) {
    const size_t share = ShareOf(draw, BandOf(createdIndex, index).scaleWeights);
    // The largest size would crowd the event tile beside it.
    return kScales[isWithEventTile && share == 0 ? 1 : share];
}

std::string_view SpawnPoint(int createdIndex, int index, int draw) {
    return kSpawnPoints[ShareOf(draw, BandOf(createdIndex, index).spawnWeights)];
}

std::vector<TargetTileController::TileType> EventTileBag(GameMode mode, int index, int heroLevel) {
    using enum TargetTileController::TileType;
    if (mode == GameMode::InstantDungeon) return {Chest, KeyTile};
    if (index >= kFirstPortalIndex) return {Portal, Chest, KeyTile, WheelOfFortune};
    if (heroLevel >= kLevelForTickets) return {Chest, KeyTile, WheelOfFortune};
    return {Chest, Chest};
}

int DrawEventGap() {
    // The upper bound is excluded, so two draws of 3 to 9 are averaged and rounded down: 3 and 6
    // give 4.
    const int first = Random().Int(3, 10);
    return (first + Random().Int(3, 10)) / 2;
}

}  // namespace ostrela
