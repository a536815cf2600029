#pragma once

// The arithmetic of the hero's jump, landing and loot.

#include <array>

#include "platform/base/math.h"

namespace ostrela {

inline constexpr float kGravity = 10;
// An empty gauge carries the hero this far, and a full one by so much farther.
inline constexpr float kShortestJump = 7;
inline constexpr float kChargedJump = 18;

// Of the arrow's swing and of the charge, after so many cleared actions.
float GaugeSpeed(int clearCount);
// What carries him, in the arrow's direction, over the charge's distance back to the height he left.
Vec3 LaunchVelocity(Vec3 arrow, float charge, float gravity = kGravity);
float ChargeFor(float distance);

enum class Blow { Normal, Fatality, Haymaker };
Blow JudgeLanding(float distance, float strikeReach);

// The wheel of fortune seen from above: the corners of its centre, in turn, and a point in each outer sector.
struct WheelLayout {
    static constexpr int kSectorCount = 6;

    std::array<Vec3, kSectorCount> corners;
    std::array<Vec3, kSectorCount> sectors;
};
// 0 on the centre, and otherwise the nearest sector, from 1.
int WheelOutcome(const WheelLayout& wheel, Vec3 position);

}  // namespace ostrela
