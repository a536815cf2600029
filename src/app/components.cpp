#include "app/components.h"

#include "platform/scene/component_registry.h"

namespace ostrela {

void RegisterGameComponents([[maybe_unused]] ComponentRegistry& registry) {
    // Start-up and server

    // Core

    // Gameplay

    // In-run interface

    // Lobby
}

}  // namespace ostrela
