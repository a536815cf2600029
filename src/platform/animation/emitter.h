#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/material.h"

namespace ostrela {

class Fields;
class RandomSource;

// A number that each particle draws for itself: "2" or "1 3".
struct Range {
    float low = 0;
    float high = 0;
};
void ParseValue(std::string_view text, Range& range);

// One particle. Where it is and how it looks follow from its birth and its age, so an undrawn one costs nothing.
struct Particle {
    Vec3 origin;
    Vec3 velocity;
    Color tint;
    double birthTime;
    float life;
    float size;
    float angle;
    float spin;
};

// One kind of particle within an effect: when they are born, how they move and how they look. docs/content.md explains
// each attribute.
struct Emitter {
    enum class Facing { Camera, Flat, Upright, Motion, Beam };
    enum class Source { Box, Ring };

    void Describe(Fields& fields);

    // In the effect's own space.
    Particle Bear(RandomSource& random, double time) const;
    // How many are born from `from` up to `to`, in seconds since the effect began to play.
    int BirthsBetween(float from, float to, bool loops) const;

    Vec3 TravelOf(const Particle& particle, float age) const;
    Vec3 VelocityOf(const Particle& particle, float age) const;
    Color ColorAt(float shareOfLife) const;
    float SizeAt(float shareOfLife) const;

    std::shared_ptr<Texture> texture;
    Blend blend = Blend::Additive;
    Facing facing = Facing::Camera;
    bool isOnTop = false;
    bool staysInWorld = false;

    int burst = 0;
    float rate = 0;
    float delay = 0;
    float duration = 1;
    bool isSteady = false;

    Source source = Source::Box;
    Vec3 offset = kZero;
    Vec3 area = kZero;
    Vec3 direction = kUp;
    float spread = 0;
    float outward = 0;
    Range speed;
    float gravity = 0;
    float drag = 0;

    Range life{1, 1};
    Range size{1, 1};
    float stretch = 1;
    Range angle;
    Range spin;
    std::vector<Color> tints{kWhite};
    std::vector<Color> colors{kWhite};
    std::vector<float> fade{1, 1, 0};
    std::vector<float> growth{1};
};

}  // namespace ostrela
