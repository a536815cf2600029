/*
 * Formats floats and countdowns with fmt. The countdowns build on each other: days fall back to
 * hours, and hours append the minutes and seconds.
 */
#include "core/text/number_text.h"

#include <cmath>

#include <fmt/core.h>

#include "platform/base/clock.h"

namespace ostrela {

std::string NumberText(float value) {
    // Where seven significant digits would take an exponent, a large number reads whole and a tiny one in decimals.
    const float size = std::fabs(value);
    if (size >= 1e7f) return fmt::format("{:.0f}", value);
    // Zero is tested by itself because it would otherwise fall through to the branch for tiny
    // values.
    if (size == 0 || size >= 1e-4f) return fmt::format("{:.7g}", value);
    std::string text = fmt::format("{:.10f}", value);
    // 0.00005 is first written "0.0000500000" and becomes "0.00005". A value too small for ten
    // decimals shrinks to "0.", and the next line drops the point.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string TwoDecimalsText(float value) {
    return fmt::format("{:.2f}", value);
}

std::string DistanceText(float distance) {
    return TwoDecimalsText(distance) + "m";
}

// 18429 seconds give 5 hours, 7 minutes and 9 seconds: "05:07:09".
std::string HoursCountdownText(int seconds) {
    return fmt::format("{:02}:{}", seconds / kHour, MinutesCountdownText(seconds));
}

std::string MinutesCountdownText(int seconds) {
    return fmt::format("{:02}:{:02}", seconds % kHour / kMinute, seconds % kMinute);
}

std::string DaysCountdownText(int seconds) {
    // 90000 seconds hold one whole day, so the result is "D-2"; 86399 give "23:59:59".
    return seconds >= kDay ? fmt::format("D-{}", seconds / kDay + 1) : HoursCountdownText(seconds);
}

}  // namespace ostrela
