#pragma once

namespace ostrela {

class ComponentRegistry;

// Adds the platform layer's own components: cameras, meshes, bodies, interface elements and so on.
void RegisterPlatformComponents(ComponentRegistry& registry);

}  // namespace ostrela
