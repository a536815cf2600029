/*
 * Chooses the ranking label; a percentile that can't be worked out gives "-" even for a top rank.
 */
#include "lobby/hub/rank_text.h"

#include <fmt/core.h>

#include "core/data/rank_percentile.h"

namespace ostrela {

std::string RankText(int myRank, int64_t rankSize) {
    const auto percentile = RankPercentile(myRank, rankSize);
    if (myRank <= 0 || !percentile) return "-";
    return myRank <= kLastTopRank ? fmt::format("#{}", myRank) : fmt::format("{}%", *percentile);
}

}  // namespace ostrela
