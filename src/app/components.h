#pragma once

namespace ostrela {

class ComponentRegistry;

// Adds every component of the game that a scene or prefab file may name.
void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace ostrela
