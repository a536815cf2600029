#pragma once

#include <string>
#include <vector>

#include "platform/scene/ref.h"
#include "platform/scene/tween.h"

namespace ostrela {

struct Tween::Motion {
    enum class Kind { Position, LocalPosition, Scale, Rotation, LookAt };

    Kind kind = Kind::Position;
    Vec3 to = kZero;
    // 1 for each axis that the motion drives.
    Vec3 axes{1};
    Quat toRotation = kNoRotation;

    Ref<Node> node{};
    std::string name{};
    Ease ease = Ease::Linear;
    float seconds = 0;
    // Negative during the delay.
    float elapsed = 0;
    uint64_t startFrame = 0;

    bool hasBegun = false;
    Vec3 from = kZero;
    Quat fromRotation = kNoRotation;

    Kind Property() const;
    void TakeStartValue();
    void Apply() const;
};

// Advances the motions that Tween starts, oldest first.
class TweenRunner {
public:
    void Advance(float seconds);

private:
    friend class Tween;

    void BeginDueMotions();

    std::vector<Tween::Motion> _motions;
};

}  // namespace ostrela
