/*
 * Checks the path's rules as plain calls, without a run: the gap to a tile, its size, its
 * monster's spawn point and the bag of event tiles. The first two tests place a tile by two
 * numbers, its count within the run and its index on the path, and let them differ.
 */
#include "gameplay/path/path_rules.h"

#include <map>

#include <gtest/gtest.h>

namespace ostrela {
namespace {

using enum TargetTileController::TileType;

TEST(PathRules, TheGapsWidenEveryTenTilesAndAgainBeyondTile150) {
    // The rows sit on both sides of each step: 10 and 11, 20 and 21, 30 and 31, and index 150
    // against 151. The tenth tile of a run has gaps of 13 to 14 at index 150 but 11 to 13 at 151.
    // Tile 500 has the same band as tile 21 past index 150, so the widening has stopped by then.
    const struct {
        int createdIndex, index;
        GapBand band;
    } cases[] = {
        {1, 1, {13, 14, false}},   {10, 150, {13, 14, false}}, {11, 11, {13, 15, false}},  {20, 20, {13, 15, false}},
        {21, 21, {12, 15, true}},  {30, 30, {12, 15, true}},   {31, 31, {11, 15, true}},   {10, 151, {11, 13, false}},
        {11, 151, {11, 14, true}}, {21, 151, {10, 15, true}},  {500, 500, {10, 15, true}},
    };
    for (const auto& [createdIndex, index, band] : cases) {
        EXPECT_EQ(GapBandOf(createdIndex, index), band) << "tile " << createdIndex << " of the run, index " << index;
    }
}

TEST(PathRules, TenDrawsGiveEachSizeAndSpawnPointItsShare) {
    using Sizes = std::map<float, int>;
    using Points = std::map<std::string_view, int>;
    const struct {
        int createdIndex, index;
        // Pairing affects the size alone: tile 10 shrinks from 0.9 to 0.8, while SpawnPoint is not
        // even told of it.
        bool isPaired;
        Sizes sizes;
        Points points;
    } cases[] = {
        {10, 10, false, {{0.9f, 10}}, {{"EasyPoint", 10}}},
        {10, 10, true, {{0.8f, 10}}, {{"EasyPoint", 10}}},
        {11, 11, false, {{0.9f, 7}, {0.8f, 3}}, {{"EasyPoint", 10}}},
        {30, 30, false, {{0.9f, 5}, {0.8f, 5}}, {{"NormalPoint", 3}, {"EasyPoint", 7}}},
        {31, 150, false, {{0.9f, 3}, {0.8f, 7}}, {{"HardPoint", 3}, {"NormalPoint", 5}, {"EasyPoint", 2}}},
        {1, 151, true, {{0.8f, 9}, {0.7f, 1}}, {{"EasyPoint", 10}}},
        {20, 151, false, {{0.8f, 7}, {0.7f, 3}}, {{"NormalPoint", 3}, {"EasyPoint", 7}}},
        {21, 151, false, {{0.8f, 5}, {0.7f, 5}}, {{"HardPoint", 2}, {"NormalPoint", 3}, {"EasyPoint", 5}}},
        {99, 151, false, {{0.8f, 3}, {0.7f, 6}, {0.55f, 1}}, {{"HardPoint", 3}, {"NormalPoint", 4}, {"EasyPoint", 3}}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << "tile " << expected.createdIndex << ", index " << expected.index);
        Sizes sizes;
        Points points;
        // Each draw from 0 to 9 is used once, so the shares are exact and need no random source:
        // seven of ten at 0.9 and three at 0.8 for tile 11.
        for (int draw = 0; draw < 10; ++draw) {
            // A value that is never drawn gets no entry, so the comparison below also fails on an
            // unexpected size. The float keys must match the literals exactly.
            ++sizes[TileScale(expected.createdIndex, expected.index, draw, expected.isPaired)];
            ++points[SpawnPoint(expected.createdIndex, expected.index, draw)];
        }
        EXPECT_EQ(sizes, expected.sizes);
        EXPECT_EQ(points, expected.points);
    }
}

TEST(PathRules, TicketsComeWithLevelFiveAndPortalsWithTileFifty) {
    // Vectors compare by order as well as content, so a reordered bag fails too. At 49, level 5
    // turns one of two chests into a key tile and a wheel. At 50 those come even at level 1, with
    // a portal in front, whereas the dungeon gets neither portal nor wheel.
    EXPECT_EQ(EventTileBag(GameMode::Normal, 49, 4), (std::vector{Chest, Chest}));
    EXPECT_EQ(EventTileBag(GameMode::Normal, 49, 5), (std::vector{Chest, KeyTile, WheelOfFortune}));
    EXPECT_EQ(EventTileBag(GameMode::Normal, 50, 1), (std::vector{Portal, Chest, KeyTile, WheelOfFortune}));
    EXPECT_EQ(EventTileBag(GameMode::InstantDungeon, 50, 9), (std::vector{Chest, KeyTile}));
}

}  // namespace
}  // namespace ostrela
