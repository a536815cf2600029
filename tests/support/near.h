/*
 * Compares points by their distance, as floats seldom match exactly, and prints vectors readably.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "platform/base/math.h"

namespace glm {

// GoogleTest finds it by argument-dependent lookup, hence the glm namespace.
inline void PrintTo(const vec3& vector, std::ostream* stream) {
    *stream << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}

}  // namespace glm

namespace ostrela {

MATCHER_P2(IsWithin, distance, point, "") {
    return glm::distance(arg, point) <= distance;
}

inline auto IsNear(Vec3 point) {
    return IsWithin(1e-3f, point);
}

}  // namespace ostrela
