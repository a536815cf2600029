#pragma once

// A timer that must survive a restart is stored as the instant at which it ends: the local clock's seconds since the
// start of the year 1, as decimal text. A text that is no such number has run out.

#include <optional>
#include <string>
#include <string_view>

namespace ostrela {

inline constexpr std::string_view kTimerRunOut = "0";

// The instant that lies so many seconds from now.
std::string TimerEndingIn(int seconds);

// The whole seconds that are left, or nothing once the instant has passed.
std::optional<int> SecondsLeft(std::string_view instant);

}  // namespace ostrela
