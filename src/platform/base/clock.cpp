/*
 * Converts counts of seconds since the year 1 into days, weekdays and text, and supplies the
 * current moment. The C library does the calendar work in seconds since 1970, so values are
 * shifted by one constant on the way in and out.
 */
#include "platform/base/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/core.h>

namespace ostrela {
namespace {

// 719162 days of 86400 seconds.
constexpr double kStartOf1970 = 62135596800.0;

}  // namespace

Instant StartOfDay(Instant instant) {
    return std::floor(instant / kDay) * kDay;
}

// Expects an instant of 0 or more. The start of 1970 is day 719162, which leaves 3 when divided by
// 7: a Thursday.
Weekday WeekdayOf(Instant instant) {
    // The year 1 began on a Monday.
    return static_cast<Weekday>(static_cast<int64_t>(instant / kDay) % 7);
}

std::string FormatDateTime(Instant instant) {
    // Rounding down, not towards zero, keeps fractions before 1970 in their own second.
    const auto seconds = static_cast<std::time_t>(std::floor(instant - kStartOf1970));
    std::tm time{};
    gmtime_r(&seconds, &time);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
                       time.tm_hour, time.tm_min, time.tm_sec);
}

std::optional<Instant> ParseDateTime(std::string_view text) {
    std::tm time{};
    if (!strptime(std::string(text).c_str(), "%Y-%m-%d %H:%M:%S", &time)) return std::nullopt;
    const Instant instant = static_cast<double>(timegm(&time)) + kStartOf1970;
    // A day that its month lacks, or anything after the seconds, does not survive the way back.
    if (FormatDateTime(instant) != text) return std::nullopt;
    return instant;
}

Clock::Clock(std::optional<Instant> start) : _followsFrames(start.has_value()), _now(start.value_or(0)) {}

Instant Clock::Now() const {
    if (_followsFrames) return _now;
    const Instant utc = UtcNow();
    const auto wholeSeconds = static_cast<std::time_t>(utc - kStartOf1970);
    std::tm local{};
    localtime_r(&wholeSeconds, &local);
    // The offset is the one in force at that moment, daylight saving included.
    return utc + static_cast<double>(local.tm_gmtoff);
}

Instant Clock::UtcNow() const {
    if (_followsFrames) return _now;
    return kStartOf1970 + std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Clock::Advance(double seconds) {
    _now += seconds;
}

}  // namespace ostrela
