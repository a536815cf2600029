#include "platform/components.h"

#include "platform/render/camera.h"
#include "platform/scene/component_registry.h"

namespace ostrela {

void RegisterPlatformComponents([[maybe_unused]] ComponentRegistry& registry) {
    // Picture
    registry.Add<Camera>();

    // Animation

    // Physics

    // Interface

    // Sound
}

}  // namespace ostrela
