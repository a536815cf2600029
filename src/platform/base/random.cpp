/*
 * Draws 32-bit numbers from one generator and maps them to ranges, directions and rotations. Each
 * draw moves the stream on, so the order of calls decides the results.
 */
#include "platform/base/random.h"

#include <cmath>
#include <random>

namespace ostrela {

// The standard fixes this generator's output but not that of its distributions, hence the arithmetic below.
struct RandomSource::Generator {
    std::mt19937 bits;
};

RandomSource::RandomSource(uint32_t seed) : _generator(new Generator{std::mt19937(seed)}) {}

RandomSource::~RandomSource() = default;

int RandomSource::Int(int from, int below) {
    if (below <= from) return from;
    const auto span = static_cast<uint64_t>(int64_t{below} - from);
    // Scales the draw instead of taking a remainder: from 2 below 5, a draw of 2^31 gives 2 + 1 =
    // 3.
    return static_cast<int>(from + static_cast<int64_t>((_generator->bits() * span) >> 32));
}

float RandomSource::Unit() {
    constexpr float kLargest24Bits = 16777215;
    return static_cast<float>(_generator->bits() >> 8) / kLargest24Bits;
}

Vec3 RandomSource::Direction() {
    // Even heights spread directions evenly over the sphere.
    const float y = Float(-1, 1);
    const float around = Float(0, 2 * kPi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(around), y, radius * std::sin(around)};
}

Quat RandomSource::Rotation() {
    const Quat heading = Facing(Direction());
    return heading * AxisAngle(kForward, Float(0, 360));
}

}  // namespace ostrela
