#include "core/data/timer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "core/data/progress_limits.h"
#include "platform/base/clock.h"
#include "platform/base/fault.h"
#include "platform/base/text.h"

namespace ostrela {

std::string TimerEndingIn(int seconds) {
    // A saved game from elsewhere is held to this, so the game must set no longer wait.
    if (seconds > kLongestTimerWait) throw Fault("a timer of {} s is longer than the longest wait", seconds);
    return fmt::format("{}", LocalNow() + seconds);
}

std::optional<int> SecondsLeft(std::string_view instant) {
    const double left = ParseNumber<Instant>(instant).value_or(0) - LocalNow();
    if (!std::isfinite(left) || left < 0) return std::nullopt;
    return static_cast<int>(std::min<double>(left, std::numeric_limits<int>::max()));
}

}  // namespace ostrela
