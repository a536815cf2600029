/*
 * Turns amounts into bar sizes and level texts. It keeps no state.
 */
#include "hud/gauges.h"

#include "core/constants.h"

namespace ostrela {

Vec2 GaugeSize(Vec2 fullSize, int64_t amount, int64_t whole) {
    // A whole of zero or less gives an empty bar instead of a division by zero.
    const float share = whole > 0 ? static_cast<float>(amount) / static_cast<float>(whole) : 0;
    return {Clamp01(share) * fullSize.x, fullSize.y};
}

LevelExp ExpOfLevel(int level, int64_t totalExp) {
    // The table holds running totals, and levels count from 1.
    const int64_t start = Constants::_requiredExp[level - 1];
    return {totalExp - start, Constants::_requiredExp[level] - start};
}

std::string LevelText(int level) {
    return level == Constants::_levelLimit ? "MAX" : std::to_string(level);
}

}  // namespace ostrela
