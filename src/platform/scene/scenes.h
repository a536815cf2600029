#pragma once

#include <string>
#include <string_view>

#include "platform/base/math.h"

namespace ostrela {

class Node;

// Makes a prefab's nodes, at the top of the scene unless given a parent, with the prefab's pose as their local pose.
// Its shown components are created before this returns.
Node& Spawn(std::string_view prefabPath, Node* parent = nullptr);
// At the top of the scene, and at that position already when its components are created.
Node& Spawn(std::string_view prefabPath, Vec3 position);
// Makes a node again as its file describes it; nothing that has changed since is copied.
Node& SpawnLike(const Node& original, Node* parent);

// A load replaces every node that is not kept. A request made while one is under way is ignored, and an unknown scene
// is a logged error.
namespace Scenes {

// Switches at the end of this frame.
void Load(std::string_view name);
// Switches on a later frame, after whatever was shown to cover the wait has been drawn.
void LoadInBackground(std::string_view name);
const std::string& Current();

}  // namespace Scenes
}  // namespace ostrela
