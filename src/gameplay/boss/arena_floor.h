#pragma once

// What happens to one floor of the arena. A floor is a pillar whose node stands at its foot.

#include "platform/base/math.h"

namespace ostrela {

class Node;

namespace ArenaFloor {

inline constexpr float kHeight = 5;
// With its foot here, a floor's top is level with the ground.
inline constexpr float kSunkY = -kHeight;

void MarkSafe(Node& floor, bool isSafe);
// Makes the floor see-through for as long as it stands raised between the eye and the hero's feet.
void VeilIfInTheWay(Node& floor, Vec3 eye, Vec3 hero);
// In a second, like everything that rises and sinks in the arena.
void Lift(Node& floorOrHero, float y);
// A smashed floor is sunk and unseen. It can still be stood on: the rubble that shows in its place has no collider.
void Smash(Node& floor);
void Restore(Node& floor);
// The flying stones of a smash.
void Crash(Vec3 position);

}  // namespace ArenaFloor
}  // namespace ostrela
