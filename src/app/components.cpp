#include "app/components.h"

#include "app/ci_scene_ui_controller.h"
#include "core/text/plug_in_manager.h"
#include "platform/scene/component_registry.h"

namespace ostrela {

void RegisterGameComponents(ComponentRegistry& registry) {
    // Start-up and server
    registry.Add<CISceneUIController>();
    registry.Add<PlugInManager>();

    // Core

    // Gameplay

    // In-run interface

    // Lobby
}

}  // namespace ostrela
