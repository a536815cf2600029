/*
 * Turns the calls on a Tween into Motion entries for the engine's TweenRunner, and computes the
 * easing curves. Each motion call picks a kind and a target, and Begin adds the node, name and
 * timing and queues the motion. The node itself doesn't change until the runner advances. After
 * and Named have to come before the motion call they are meant for, and hold for later calls on
 * the same Tween too.
 */
#include "platform/scene/tween.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/time.h"
#include "platform/scene/tween_runner.h"

namespace ostrela {
namespace {

// Plays an easing-in curve over the first half and its mirror image over the second.
float InOut(float (*easeIn)(float), float t) {
    // For a squared curve, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 =
    // 0.875; the halves meet at 0.5.
    return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float progress) {
    constexpr float kOvershoot = 1.70158f;
    const float t = Clamp01(progress);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return InOut([](float x) { return x * x; }, t);
        case Ease::InOutQuart: return InOut([](float x) { return x * x * x * x; }, t);
        case Ease::InOutCirc: return InOut([](float x) { return 1 - std::sqrt(1 - x * x); }, t);
        // Passes the target and comes back: at t = 0.5 this is 1 + 0.25 * (1.70158 - 1.35079),
        // about 1.088, and at t = 1 exactly 1.
        case Ease::OutBack: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
        // The curve alone would stop at 1 - 1/1024, just short of the target.
        case Ease::OutExpo: return t < 1 ? 1 - std::exp2(-10 * t) : 1;
    }
    return t;
}

Tween& Tween::After(float delay) {
    _delay = delay;
    return *this;
}

Tween& Tween::Named(std::string_view name) {
    _name = name;
    return *this;
}

void Tween::Move(Vec3 position, float seconds, Ease ease) {
    Begin({.kind = Motion::Kind::Position, .to = position}, seconds, ease);
}

void Tween::MoveX(float x, float seconds, Ease ease) {
    // The target fills all three components, and the axes mask later lets only x through.
    Begin({.kind = Motion::Kind::Position, .to = Vec3(x), .axes = kRight}, seconds, ease);
}

void Tween::MoveY(float y, float seconds, Ease ease) {
    Begin({.kind = Motion::Kind::Position, .to = Vec3(y), .axes = kUp}, seconds, ease);
}

void Tween::Rotate(Quat rotation, float seconds, Ease ease) {
    Begin({.kind = Motion::Kind::Rotation, .toRotation = rotation}, seconds, ease);
}

void Tween::LookAt(Vec3 point, float seconds, Ease ease) {
    Begin({.kind = Motion::Kind::LookAt, .to = point}, seconds, ease);
}

void Tween::MoveLocal(Vec3 position, float seconds, Ease ease) {
    Begin({.kind = Motion::Kind::LocalPosition, .to = position}, seconds, ease);
}

void Tween::MoveLocalY(float y, float seconds, Ease ease) {
    Begin({.kind = Motion::Kind::LocalPosition, .to = Vec3(y), .axes = kUp}, seconds, ease);
}

void Tween::Scale(float scale, float seconds, Ease ease) {
    Begin({.kind = Motion::Kind::Scale, .to = Vec3(scale)}, seconds, ease);
}

void Tween::Stop() {
    // Motions still waiting for their delay are removed as well.
    std::erase_if(Engine::Get().tweens()._motions, [this](const Motion& motion) {
        return motion.node == &_node && (_name.empty() || motion.name == _name);
    });
}

void Tween::Begin(Motion motion, float seconds, Ease ease) {
    motion.node = &_node;
    motion.name = _name;
    motion.ease = ease;
    motion.seconds = seconds;
    // Time starts below zero by the delay: with a delay of 0.5 it begins at -0.5, and the motion
    // is due when it reaches 0.
    motion.elapsed = -_delay;
    motion.startFrame = Time::Current().frame;
    Engine::Get().tweens()._motions.push_back(std::move(motion));
}

}  // namespace ostrela
