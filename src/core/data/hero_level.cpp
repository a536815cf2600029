/*
 * Turns total experience into a hero level, and a level into the stat points earned by it.
 */
#include "core/data/hero_level.h"

#include <algorithm>

#include "core/constants.h"

namespace ostrela {
namespace {

constexpr int kPointsPerLevel = 3;

}  // namespace

int LevelForExp(int64_t exp) {
    // Experience equal to a threshold already counts as reaching it. The table must be in
    // ascending order.
    const auto levelsBegun = std::ranges::upper_bound(Constants::_requiredExp, exp) - Constants::_requiredExp.begin();
    return std::clamp(static_cast<int>(levelsBegun), 1, Constants::_levelLimit);
}

int StatPointsOfLevel(int level) {
    // Level 1 gives 0 points and level 4 gives 9.
    return kPointsPerLevel * (level - 1);
}

}  // namespace ostrela
