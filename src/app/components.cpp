#include "app/components.h"

#include "app/ci_scene_ui_controller.h"
#include "core/text/plug_in_manager.h"
#include "core/text/plug_in_manager.h"
#include "core/text/text_localization_controller.h"
#include "core/ui/android_back_button_manager.h"
#include "core/ui/exit_question.h"
#include "core/ui/loading_ui_controller.h"
#include "core/ui/popup_ui_controller.h"
#include "core/ui/sprite_change_controller.h"
#include "core/ui/storage_trouble_notice.h"
#include "platform/scene/component_registry.h"

namespace ostrela {

void RegisterGameComponents(ComponentRegistry& registry) {
    // Start-up and server
    registry.Add<CISceneUIController>();
    registry.Add<PlugInManager>();

    // Core
    registry.Add<TextLocalizationController>();
    registry.Add<PlugInManager>();
    registry.Add<AndroidBackButtonManager>();
    registry.Add<ExitQuestion>();
    registry.Add<LoadingUIController>();
    registry.Add<PopupUIController>();
    registry.Add<SpriteChangeController>();
    registry.Add<StorageTroubleNotice>();

    // Gameplay

    // In-run interface

    // Lobby
}

}  // namespace ostrela
