#pragma once

#include <string_view>

#include "platform/base/math.h"

namespace ostrela {

class Node;

// The bones that the hero and the monsters share, from the model's root.
inline constexpr std::string_view kPelvisBone = "Bip001/Bip001 Pelvis";
inline constexpr std::string_view kSpineBone = "Bip001/Bip001 Pelvis/Bip001 Spine";
inline constexpr std::string_view kHeadBone = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Neck/Bip001 Head";

// Lets every body below the node fall freely from that velocity, or hands them all back to the animation.
void SetRagdoll(const Node& root, bool isOn, Vec3 velocity = kZero);

}  // namespace ostrela
