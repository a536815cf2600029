#pragma once

// Numbers and countdowns as the player reads them. None depends on the locale.

#include <string>

namespace ostrela {

// At most seven significant digits and no trailing zeros: "1.5", "6", "16.2"; never an exponent, so that a large
// number reads whole, "946080000".
std::string NumberText(float value);
// "12.50".
std::string TwoDecimalsText(float value);
// "12.50m".
std::string DistanceText(float distance);

// "05:07:09"; the hours take as many digits as they need.
std::string HoursCountdownText(int seconds);
// "07:09"; whole hours are dropped.
std::string MinutesCountdownText(int seconds);
// "D-2" from one whole day up, and hours below that.
std::string DaysCountdownText(int seconds);

}  // namespace ostrela
