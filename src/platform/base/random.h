#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/math.h"

namespace ostrela {

// A stream of random draws that is the same for one seed on every machine.
class RandomSource {
public:
    explicit RandomSource(uint32_t seed);
    ~RandomSource();

    // From `from` to `below` - 1; `from` when that leaves nothing.
    int Int(int from, int below);
    // From 0 to 1, both included.
    float Unit();
    float Float(float from, float to) { return Lerp(from, to, Unit()); }
    Vec3 Direction();
    Quat Rotation();

private:
    struct Generator;
    std::unique_ptr<Generator> _generator;
};

// The running game's source. Whatever only the picture needs keeps a source of its own, so that a game plays the same
// with and without drawing. Give each draw its own statement: the order of a call's arguments is the compiler's.
RandomSource& Random();

}  // namespace ostrela
