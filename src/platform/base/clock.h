#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

namespace ostrela {

// A moment on the device's local clock, in seconds since the start of the year 1.
using Instant = double;

inline constexpr int kMinute = 60;
inline constexpr int kHour = 60 * kMinute;
inline constexpr int kDay = 24 * kHour;

enum class Weekday { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

Instant StartOfDay(Instant instant);
Weekday WeekdayOf(Instant instant);
// Both use the form "yyyy-MM-dd HH:mm:ss".
std::string FormatDateTime(Instant instant);
std::optional<Instant> ParseDateTime(std::string_view text);

// The wall clock: the device's, or one that starts at a given moment and follows the frames. Any thread may read it.
class Clock {
public:
    explicit Clock(std::optional<Instant> start);

    Instant Now() const;
    // The same count in UTC. A clock that follows the frames has no time zone, so that it plays the same everywhere.
    Instant UtcNow() const;
    // Moves a clock that follows the frames; the device's clock moves by itself.
    void Advance(double seconds);

private:
    bool _followsFrames;
    std::atomic<Instant> _now;
};

// The running game's clock.
Instant LocalNow();
Instant UtcNow();

}  // namespace ostrela
