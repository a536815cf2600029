#pragma once

// Space is left-handed: x right, y up, z forward. Angles are in degrees. Euler angles apply z, then x, then y;
// positive x pitches the nose down and positive y turns right.

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace ostrela {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using PixelSize = glm::ivec2;

inline constexpr float kPi = 3.14159265f;
inline constexpr float kRadiansPerDegree = 0.017453292f;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// Red, green, blue and opacity from 0 to 1, as a display shows them (not linear light, not premultiplied).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& by) const { return {r * by.r, g * by.g, b * by.b, a * by.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};

struct Ray {
    Vec3 origin = kZero;
    Vec3 direction = kForward;
};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

// Every interpolation clamps its factor to 0..1.
constexpr float Lerp(float from, float to, float factor) {
    return from + (to - from) * Clamp01(factor);
}
Vec2 Lerp(Vec2 from, Vec2 to, float factor);
Vec3 Lerp(Vec3 from, Vec3 to, float factor);
Color Lerp(Color from, Color to, float factor);
Quat Slerp(Quat from, Quat to, float factor);
// Turns the direction along the arc and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float factor);

// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
// From 0 to 180; 0 when either vector has no direction.
float AngleBetween(Vec3 a, Vec3 b);

constexpr Vec3 WithY(Vec3 point, float y) {
    return {point.x, y, point.z};
}

Quat Euler(Vec3 degrees);
Quat AxisAngle(Vec3 axis, float degrees);
// The rotation that faces `direction` and stays as upright as it can.
Quat Facing(Vec3 direction, Vec3 up = kUp);
Quat Inverse(Quat rotation);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
Vec3 TransformPoint(const Mat4& matrix, Vec3 point);

}  // namespace ostrela
