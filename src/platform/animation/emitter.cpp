/*
 * Reads an emitter's settings, draws the starting values of new particles and computes their later
 * motion and look. Chance enters only in Emitter::Bear; after that, travel, velocity, colour and
 * size are plain functions of age, so nothing is stepped from frame to frame. Describe has to
 * reject empty lists and lives of 0 or less, since the later methods do not test for them.
 */
#include "platform/animation/emitter.h"

#include <algorithm>
#include <cmath>

#include "platform/base/random.h"
#include "platform/render/texture.h"
#include "platform/scene/fields.h"

namespace ostrela {
namespace {

// The keys lie evenly over the life.
template <class T>
T Sample(const std::vector<T>& keys, float share) {
    // With the keys 1, 1, 0 a share of 0.75 gives place 1.5, halfway between the second and third
    // key, so 0.5. At share 1 the min keeps the second index on the last key. An empty list would
    // wrap size() - 1 round.
    const float place = Clamp01(share) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - std::floor(place));
}

float Draw(RandomSource& random, Range range) {
    return random.Float(range.low, range.high);
}

// Evenly within so many degrees of the axis.
Vec3 DrawDirection(RandomSource& random, Vec3 axis, float spread) {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap instead of
    // crowding them at the axis. A spread of 0 gives along 1 and across 0, the axis itself.
    const float along = random.Float(std::cos(spread * kRadiansPerDegree), 1);
    const float around = random.Float(0, 2 * kPi);
    const float across = std::sqrt(1 - along * along);
    return Facing(axis) * Vec3(across * std::cos(around), across * std::sin(around), along);
}

}  // namespace

void ParseValue(std::string_view text, Range& range) {
    Vec2 ends;
    ParseValue(text, ends);
    range = {ends.x, ends.y};
}

void Emitter::Describe(Fields& fields) {
    fields.Required("texture", texture);
    fields.Value("blend", blend);
    fields.Value("facing", facing);
    fields.Value("onTop", isOnTop);
    fields.Value("staysInWorld", staysInWorld);

    fields.Value("burst", burst);
    fields.Value("rate", rate);
    fields.Value("delay", delay);
    fields.Value("duration", duration);
    fields.Value("steady", isSteady);

    fields.Value("source", source);
    fields.Value("offset", offset);
    fields.Value("area", area);
    fields.Value("direction", direction);
    fields.Value("spread", spread);
    fields.Value("outward", outward);
    fields.Value("speed", speed);
    fields.Value("gravity", gravity);
    fields.Value("drag", drag);

    fields.Value("life", life);
    fields.Value("size", size);
    fields.Value("stretch", stretch);
    fields.Value("angle", angle);
    fields.Value("spin", spin);
    fields.Value("tints", tints);
    fields.Value("colors", colors);
    fields.Value("fade", fade);
    fields.Value("growth", growth);

    if (tints.empty() || colors.empty() || fade.empty() || growth.empty()) fields.Fail("expected no empty list");
    // Both ends are checked because a range may be written high end first. Drawing divides age by
    // life.
    if (std::min(life.low, life.high) <= 0) fields.Fail("expected a life above 0");
}

Particle Emitter::Bear(RandomSource& random, double time) const {
    Vec3 place;
    if (source == Source::Ring) {
        place = AxisAngle(kUp, random.Float(0, 360)) * kRight;
        place.y = random.Float(-1, 1);
    } else {
        place = {random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)};
    }
    const Vec3 heading = DrawDirection(random, direction, spread);
    // The area is a full extent, so an x of 4 places particles up to 2 either side of the offset.
    // Outward speed follows the unscaled place: on a ring it is the same all round, in a box it
    // grows from the middle.
    return {.origin = offset + place * area / 2.0f,
            .velocity = heading * Draw(random, speed) + WithY(place, 0) * outward,
            .tint = tints[random.Int(0, static_cast<int>(tints.size()))],
            .birthTime = time,
            .life = Draw(random, life),
            .size = Draw(random, size),
            .angle = Draw(random, angle),
            .spin = Draw(random, spin)};
}

// Subtracts two running totals, so fractions of a birth carry over between frames. At a rate of 10
// without delay or burst, 0.05 to 0.25 seconds gives 2 - 0 births. The burst falls in the one
// interval that crosses the delay.
int Emitter::BirthsBetween(float from, float to, bool loops) const {
    const auto bornBy = [&](float time) {
        if (time < delay) return 0;
        return burst + static_cast<int>(rate * (loops ? time - delay : std::min(time - delay, duration)));
    };
    return bornBy(to) - bornBy(from);
}

Vec3 Emitter::TravelOf(const Particle& particle, float age) const {
    // The integral of the decaying speed in VelocityOf, so the two must change together. With a
    // drag of 2 a particle coasts at most 0.5 seconds' worth of its first velocity. Without drag
    // the formula would divide by 0. Drag does not slow the fall.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    return particle.velocity * coasted - kUp * (gravity * age * age / 2);
}

Vec3 Emitter::VelocityOf(const Particle& particle, float age) const {
    return particle.velocity * std::exp(-drag * age) - kUp * (gravity * age);
}

Color Emitter::ColorAt(float shareOfLife) const {
    return Sample(colors, shareOfLife) * kWhite.WithAlpha(Sample(fade, shareOfLife));
}

float Emitter::SizeAt(float shareOfLife) const {
    return Sample(growth, shareOfLife);
}

}  // namespace ostrela
