#pragma once

// The calendar of weekly seasons that the game and its server share. Every instant here is in UTC, and a season
// includes the instant at which it ends.

#include <cmath>
#include <cstdint>

#include "platform/base/clock.h"

namespace ostrela {

// 2016-02-02 15:00:00, a Tuesday.
inline constexpr Instant kEndOfSeasonZero = 63590022000.0;
inline constexpr int kSeasonLength = 7 * kDay;

inline int64_t SeasonAt(Instant utc) {
    return utc <= kEndOfSeasonZero ? 0 : static_cast<int64_t>(std::ceil((utc - kEndOfSeasonZero) / kSeasonLength));
}

// When the season that runs at that instant ends.
inline Instant SeasonEnd(Instant utc) {
    return kEndOfSeasonZero + static_cast<double>(SeasonAt(utc) * kSeasonLength);
}

}  // namespace ostrela
