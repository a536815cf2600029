#include "platform/components.h"

#include "platform/scene/component_registry.h"

namespace ostrela {

void RegisterPlatformComponents([[maybe_unused]] ComponentRegistry& registry) {
    // Picture

    // Animation

    // Physics

    // Interface

    // Sound
}

}  // namespace ostrela
