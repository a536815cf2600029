#pragma once

// The arithmetic of the bars that show hit points and experience.

#include <cstdint>
#include <string>

#include "platform/base/math.h"

namespace ostrela {

// The size of a bar that holds so much of its whole. It never leaves its frame.
Vec2 GaugeSize(Vec2 fullSize, int64_t amount, int64_t whole);

struct LevelExp {
    int64_t earned;
    int64_t needed;
};
// How far a total of experience reaches into the level, and how much the level takes.
LevelExp ExpOfLevel(int level, int64_t totalExp);

// "MAX" at the highest level.
std::string LevelText(int level);

}  // namespace ostrela
