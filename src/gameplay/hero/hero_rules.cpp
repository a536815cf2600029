/*
 * Works out the hero's jump and what his landing means, with functions that keep no state between
 * calls.
 */
#include "gameplay/hero/hero_rules.h"

#include <algorithm>
#include <cmath>

namespace ostrela {

float GaugeSpeed(int clearCount) {
    constexpr int kActionsPerStep = 5;
    // Whole-number division raises the speed in steps: 4 clears still give 0.5, and 5 give 0.55.
    const int steps = clearCount / kActionsPerStep;
    return 0.5f + 0.05f * static_cast<float>(steps);
}

Vec3 LaunchVelocity(Vec3 arrow, float charge, float gravity) {
    const Vec3 direction = Normalized(arrow + 0.5f * kUp);
    const float elevation = AngleBetween(direction, arrow) * kRadiansPerDegree;
    const float range = kShortestJump + kChargedJump * charge;
    // Solves range = 2 * v² * sin * cos / gravity for v. A level arrow of length 1 makes sin * cos
    // 0.4, so an empty gauge gives sqrt(10 * 3.5 / 0.4), about 9.35.
    return direction * std::sqrt(gravity * (range * 0.5f) / (std::sin(elevation) * std::cos(elevation)));
}

float ChargeFor(float distance) {
    return (distance - kShortestJump) / kChargedJump;
}

Blow JudgeLanding(float distance, float strikeReach) {
    if (distance > strikeReach) return Blow::Normal;
    // With a reach of 4, a distance of 0.9 is a Haymaker and 1 to 4 a Fatality.
    return 4 * distance < strikeReach ? Blow::Haymaker : Blow::Fatality;
}

int WheelOutcome(const WheelLayout& wheel, Vec3 position) {
    // A point inside the hexagon is on the same side of every edge.
    bool isLeftOfAny = false;
    bool isRightOfAny = false;
    for (int i = 0; i < WheelLayout::kSectorCount; ++i) {
        const Vec3 from = wheel.corners[i];
        const Vec3 to = wheel.corners[(i + 1) % WheelLayout::kSectorCount];
        const float side = glm::cross(to - from, position - from).y;
        // A point in line with an edge gives 0 and sets neither flag, so the rim belongs to the
        // centre.
        isLeftOfAny |= side < 0;
        isRightOfAny |= side > 0;
    }
    if (!isLeftOfAny || !isRightOfAny) return 0;

    const auto nearest =
        std::ranges::min_element(wheel.sectors, {}, [position](Vec3 point) { return glm::distance(point, position); });
    return 1 + static_cast<int>(nearest - wheel.sectors.begin());
}

}  // namespace ostrela
