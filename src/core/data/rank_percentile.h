#pragma once

#include <cstdint>
#include <optional>

namespace ostrela {

// Up to this rank the place speaks for itself; beyond it, the percentile is shown.
inline constexpr int kLastTopRank = 10;

// The top percentage that a rank is in, rounded up; nothing for a ranking without a size.
constexpr std::optional<int64_t> RankPercentile(int rank, int64_t rankSize) {
    if (rankSize <= 0) return std::nullopt;
    return (int64_t{rank} * 100 + rankSize - 1) / rankSize;
}

}  // namespace ostrela
