/*
 * Enters the platform's component types in the registry it is given, with one Add call for each
 * type. The engine's constructor calls it once, as soon as the scene builder that holds the
 * registry and the other systems exist. Speaker is not among the types added; its constructor
 * requires a sound.
 */
#include "platform/components.h"

#include "platform/animation/animator.h"
#include "platform/animation/particles.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_view.h"
#include "platform/render/shadow.h"
#include "platform/scene/component_registry.h"
#include "platform/services/service_screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/pop_in.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/touch_area.h"

namespace ostrela {

// Each type is passed as a template argument, so a component added here also needs its header
// included above.
void RegisterPlatformComponents([[maybe_unused]] ComponentRegistry& registry) {
    // Picture
    registry.Add<Camera>();
    registry.Add<Light>();
    registry.Add<Lighting>();
    registry.Add<MeshView>();
    registry.Add<Shadow>();

    // Animation
    registry.Add<Animator>();
    registry.Add<Particles>();

    // Physics
    registry.Add<Body>();
    registry.Add<Collider>();

    // Interface
    registry.Add<Rect>();
    registry.Add<Canvas>();
    registry.Add<Image>();
    registry.Add<Text>();
    registry.Add<Mask>();
    registry.Add<PopIn>();
    registry.Add<Button>();
    registry.Add<TouchArea>();
    registry.Add<ScrollView>();
    registry.Add<ImmediateGui>();

    // Sound
    registry.Add<Listener>();

    // Services
    registry.Add<ServiceScreen>();
}

}  // namespace ostrela
