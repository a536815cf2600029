#pragma once

// The hero's level, from his experience, and the stat points that it grants.

#include <cstdint>

namespace ostrela {

int LevelForExp(int64_t exp);
// All that the levels up to this one have granted.
int StatPointsOfLevel(int level);

}  // namespace ostrela
