/*
 * Moves nodes along their motions, one step per Advance. Time is added first, then due motions
 * take their start values and cut off older ones, and last the motions under way are applied and
 * the finished ones removed. A motion is cut off by emptying its node, so the list keeps its shape
 * until the final erase. Its order is the order of creation, which decides what counts as older.
 */
#include "platform/scene/tween_runner.h"

#include "platform/scene/node.h"
#include "platform/scene/time.h"

namespace ostrela {
namespace {

// Lets a motion end in the same frame as a wait of the same length, whatever the rounding of frame times.
constexpr float kEndSlack = 1e-4f;

}  // namespace

// World and local moves count as one property, and so do Rotate and LookAt. The axes play no part:
// a MoveY ends an older MoveX.
Tween::Motion::Kind Tween::Motion::Property() const {
    if (kind == Kind::LocalPosition) return Kind::Position;
    return kind == Kind::LookAt ? Kind::Rotation : kind;
}

void Tween::Motion::TakeStartValue() {
    hasBegun = true;
    fromRotation = node->rotation();
    switch (kind) {
        case Kind::Position: from = node->position(); break;
        case Kind::LocalPosition: from = node->localPosition(); break;
        case Kind::Scale: from = node->localScale(); break;
        case Kind::Rotation: break;
        case Kind::LookAt:
            // The direction is taken once, so a point or node that moves later is not followed.
            // Without a direction the node keeps its rotation.
            const Vec3 direction = Normalized(to - node->position());
            toRotation = direction == kZero ? fromRotation : Facing(direction);
            break;
    }
}

void Tween::Motion::Apply() const {
    // Within the slack the share is exactly 1, so the last step lands on the target. This also
    // keeps a length of 0 from being divided by.
    const float share = elapsed + kEndSlack >= seconds ? 1 : Eased(ease, elapsed / seconds);
    // Not Lerp: some easings overshoot.
    const Vec3 value = from * (1 - share) + to * share;
    // With axes (0, 1, 0), y comes from the motion, and x and z stay as the node has them now.
    const auto along = [&](Vec3 current) { return value * axes + current * (1.0f - axes); };
    switch (kind) {
        case Kind::Position: node->SetPosition(along(node->position())); break;
        case Kind::LocalPosition: node->SetLocalPosition(along(node->localPosition())); break;
        case Kind::Scale: node->SetLocalScale(value); break;
        case Kind::Rotation:
        case Kind::LookAt: node->SetRotation(Slerp(fromRotation, toRotation, share)); break;
    }
}

void TweenRunner::BeginDueMotions() {
    for (auto motion = _motions.begin(); motion != _motions.end(); ++motion) {
        if (!motion->node || motion->hasBegun || motion->elapsed < 0) continue;
        motion->TakeStartValue();
        // An older motion is ended even if its own delay is still running, so it can't take over
        // later.
        for (auto older = _motions.begin(); older != motion; ++older) {
            if (older->node == motion->node && older->Property() == motion->Property()) older->node = nullptr;
        }
    }
}

void TweenRunner::Advance(float seconds) {
    for (Tween::Motion& motion : _motions) {
        // The frame in which a motion was made doesn't count towards its delay or length.
        if (motion.startFrame != Time::Current().frame) motion.elapsed += seconds;
    }
    BeginDueMotions();
    for (const Tween::Motion& motion : _motions) {
        if (motion.node && motion.hasBegun) motion.Apply();
    }
    std::erase_if(_motions, [](const Tween::Motion& motion) {
        return !motion.node || (motion.hasBegun && motion.elapsed + kEndSlack >= motion.seconds);
    });
}

}  // namespace ostrela
