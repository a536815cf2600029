/*
 * Draws the chance values of a toss and turns them into an offset for any time, and eases the
 * homing that follows.
 */
#include "gameplay/pickups/loot_flight.h"

#include <cmath>

#include "platform/base/random.h"
#include "platform/scene/tween.h"

namespace ostrela {

ArcFlight ArcFlight::Draw(float slowest, float fastest, float fall) {
    ArcFlight arc{.fall = fall};
    arc.lifeTime = Random().Float(0.5f, 1);
    arc.speed = Random().Float(slowest, fastest);
    arc.degrees = static_cast<float>(Random().Int(80, 100));
    return arc;
}

Vec2 ArcFlight::OffsetAt(float time) const {
    const float angle = degrees * kRadiansPerDegree;
    // The fall has no factor of one half: straight up at speed 10 with fall 10, the height is 5 -
    // 2.5 = 2.5 after half a second and 0 after one.
    return {speed * std::cos(angle) * time, speed * std::sin(angle) * time - fall * time * time};
}

Vec3 LootFlight::easeInQuad(Vec3 start, Vec3 end, float value) {
    return Lerp(start, end, Eased(Ease::InQuad, value));
}

}  // namespace ostrela
