#pragma once

// How coins and gems fly: tossed up in an arc, then drawn ever faster to their counter.

#include "platform/base/math.h"

namespace ostrela {

// A toss that is nearly straight up and lasts between a half and a whole second.
struct ArcFlight {
    // The speed lies between the two; `fall` is how far it would drop in its first second.
    static ArcFlight Draw(float slowest, float fastest, float fall);

    Vec2 OffsetAt(float time) const;

    float lifeTime = 0;
    float speed = 0;
    float degrees = 0;
    float fall = 0;
};

inline constexpr float kHomingSeconds = 0.4f;

// What both pickup controllers take from here as their own.
struct LootFlight {
    // start + (end - start) x value x value. Homing, the value runs from 0 to 1 over kHomingSeconds, so each frame
    // covers a growing share of the way that is left.
    static Vec3 easeInQuad(Vec3 start, Vec3 end, float value);
};

}  // namespace ostrela
