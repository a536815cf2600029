#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/tween.h"

namespace ostrela {

class Fields;

// How one property of one node changes in the course of a clip.
struct Track {
    enum class Property { Position, Rotation, Scale, Color, Alpha };

    struct Key {
        float time = 0;
        Vec4 value{0};
        // Of the way from the key before to this one.
        Ease ease = Ease::Linear;
    };

    // A rotation comes out as a quaternion's x, y, z and w. The first and the last key hold before and after.
    Vec4 ValueAt(float time) const;

    std::string path;
    Property property = Property::Position;
    // Rotation keys that are written by hand are angles, so that one step can turn further than half way round.
    bool hasEulerKeys = false;
    // At least one, by rising time.
    std::vector<Key> keys;
};

// A named piece of animation, from a model or keyed in XML.
struct Clip {
    void Describe(Fields& fields);

    std::string name;
    float length = 0;
    bool loops = false;
    float speed = 1;
    std::vector<Track> tracks;
};

// A file of keyed clips that several animators use.
struct ClipSet {
    static std::shared_ptr<ClipSet> Read(const std::string& path);

    std::vector<std::shared_ptr<const Clip>> clips;
};

// Goes part of the way between two values of a property; rotations take the shorter way round.
Vec4 Mix(Track::Property property, Vec4 from, Vec4 to, float factor);

}  // namespace ostrela
