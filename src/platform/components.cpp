#include "platform/components.h"

#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/component_registry.h"

namespace ostrela {

void RegisterPlatformComponents([[maybe_unused]] ComponentRegistry& registry) {
    // Picture
    registry.Add<Camera>();

    // Animation

    // Physics
    registry.Add<Body>();
    registry.Add<Collider>();

    // Interface

    // Sound
    registry.Add<Listener>();
}

}  // namespace ostrela
