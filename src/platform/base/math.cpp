/*
 * Builds blending, rotation and transform helpers on glm, taking angles in degrees and converting
 * them to radians here. Normalized returns exactly kZero for a vector too short to have a
 * direction, and the functions that need an axis compare against that value before using it.
 */
#include "platform/base/math.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace ostrela {
namespace {

constexpr float kShortest = 1e-5f;

// Takes a unit vector. Crossing with an axis it nearly matches would give almost nothing, so up
// replaces forward once z reaches 0.9.
Vec3 AnyPerpendicular(Vec3 direction) {
    return glm::normalize(glm::cross(std::abs(direction.z) < 0.9f ? kForward : kUp, direction));
}

}  // namespace

Vec2 Lerp(Vec2 from, Vec2 to, float factor) {
    return from + (to - from) * Clamp01(factor);
}

Vec3 Lerp(Vec3 from, Vec3 to, float factor) {
    return from + (to - from) * Clamp01(factor);
}

Color Lerp(Color from, Color to, float factor) {
    return {Lerp(from.r, to.r, factor), Lerp(from.g, to.g, factor), Lerp(from.b, to.b, factor),
            Lerp(from.a, to.a, factor)};
}

Quat Slerp(Quat from, Quat to, float factor) {
    return glm::normalize(glm::slerp(from, to, Clamp01(factor)));
}

Vec3 Slerp(Vec3 from, Vec3 to, float factor) {
    const Vec3 start = Normalized(from);
    const Vec3 axis = Normalized(glm::cross(start, Normalized(to)));
    // Parallel and opposite directions have no single axis, so these blend in a straight line;
    // from x to -x the halfway point is zero.
    if (axis == kZero) return Lerp(from, to, factor);
    const Quat turn = AxisAngle(axis, AngleBetween(from, to) * Clamp01(factor));
    return turn * start * Lerp(glm::length(from), glm::length(to), factor);
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length < kShortest ? kZero : vector / length;
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < kShortest * kShortest) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) / kRadiansPerDegree;
}

Quat Euler(Vec3 degrees) {
    return AxisAngle(kUp, degrees.y) * AxisAngle(kRight, degrees.x) * AxisAngle(kForward, degrees.z);
}

Quat AxisAngle(Vec3 axis, float degrees) {
    return glm::angleAxis(degrees * kRadiansPerDegree, axis);
}

Quat Facing(Vec3 direction, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    if (forward == kZero) return kNoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // Happens when the direction runs along `up`.
    if (right == kZero) right = AnyPerpendicular(forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Inverse(Quat rotation) {
    // The conjugate is the inverse only for a unit quaternion.
    return glm::conjugate(rotation);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated axes means that scale applies first, then rotation, then position.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

}  // namespace ostrela
