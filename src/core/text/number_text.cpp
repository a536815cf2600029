#include "core/text/number_text.h"

#include <fmt/core.h>

#include "platform/base/clock.h"

namespace ostrela {

std::string NumberText(float value) {
    return fmt::format("{:.7g}", value);
}

std::string TwoDecimalsText(float value) {
    return fmt::format("{:.2f}", value);
}

std::string DistanceText(float distance) {
    return TwoDecimalsText(distance) + "m";
}

std::string HoursCountdownText(int seconds) {
    return fmt::format("{:02}:{}", seconds / kHour, MinutesCountdownText(seconds));
}

std::string MinutesCountdownText(int seconds) {
    return fmt::format("{:02}:{:02}", seconds % kHour / kMinute, seconds % kMinute);
}

std::string DaysCountdownText(int seconds) {
    return seconds >= kDay ? fmt::format("D-{}", seconds / kDay + 1) : HoursCountdownText(seconds);
}

}  // namespace ostrela
