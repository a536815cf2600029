#include "core/data/timer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "platform/base/clock.h"
#include "platform/base/text.h"

namespace ostrela {

std::string TimerEndingIn(int seconds) {
    return fmt::format("{}", LocalNow() + seconds);
}

std::optional<int> SecondsLeft(std::string_view instant) {
    const double left = ParseNumber<Instant>(instant).value_or(0) - LocalNow();
    if (!std::isfinite(left) || left < 0) return std::nullopt;
    return static_cast<int>(std::min<double>(left, std::numeric_limits<int>::max()));
}

}  // namespace ostrela
