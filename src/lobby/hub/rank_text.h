#pragma once

#include <cstdint>
#include <string>

namespace ostrela {

// The player's standing on the ranking button: "#3" among the best, "16%" below them, and "-" without a rank.
std::string RankText(int myRank, int64_t rankSize);

}  // namespace ostrela
