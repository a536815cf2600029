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
// How much of the way that is left it covers in the frame at that time.
float HomingShare(float time);

}  // namespace ostrela
