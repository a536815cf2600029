#pragma once

#include <string>
#include <string_view>

#include "platform/base/math.h"

namespace ostrela {

class Node;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutQuart, InOutCirc, OutBack, OutExpo };

// How far a motion has come when `progress` (0 to 1) of its time has passed.
float Eased(Ease ease, float progress);

// Starts a smooth motion in game time: `Tween(node).After(0.5f).MoveY(30, 0.5f)`. The motion belongs to the node, also
// while that is hidden, and takes its start value when its delay ends. At that moment it ends every older motion of
// the same property; position, rotation and scale are the three properties.
class Tween {
public:
    static constexpr float kDefaultSeconds = 1;
    static constexpr Ease kDefaultEase = Ease::OutExpo;

    explicit Tween(Node& node) : _node(node) {}

    Tween& After(float delay);
    Tween& Named(std::string_view name);

    // In world space; the motions along one axis leave the others alone.
    void Move(Vec3 position, float seconds = kDefaultSeconds, Ease ease = kDefaultEase);
    void MoveX(float x, float seconds = kDefaultSeconds, Ease ease = kDefaultEase);
    void MoveY(float y, float seconds = kDefaultSeconds, Ease ease = kDefaultEase);
    void Rotate(Quat rotation, float seconds = kDefaultSeconds, Ease ease = kDefaultEase);
    void LookAt(Vec3 point, float seconds = kDefaultSeconds, Ease ease = kDefaultEase);

    // In the parent's space.
    void MoveLocal(Vec3 position, float seconds = kDefaultSeconds, Ease ease = kDefaultEase);
    void MoveLocalY(float y, float seconds = kDefaultSeconds, Ease ease = kDefaultEase);
    void Scale(float scale, float seconds = kDefaultSeconds, Ease ease = kDefaultEase);

    // Ends the node's motions where they are: those of the name given with Named, or else all of them.
    void Stop();

private:
    struct Motion;
    friend class TweenRunner;

    void Begin(Motion motion, float seconds, Ease ease);

    Node& _node;
    float _delay = 0;
    std::string _name;
};

}  // namespace ostrela
