#include "platform/components.h"

#include "platform/animation/animator.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_view.h"
#include "platform/render/shadow.h"
#include "platform/scene/component_registry.h"

namespace ostrela {

void RegisterPlatformComponents([[maybe_unused]] ComponentRegistry& registry) {
    // Picture
    registry.Add<Camera>();
    registry.Add<Light>();
    registry.Add<Lighting>();
    registry.Add<MeshView>();
    registry.Add<Shadow>();

    // Animation
    registry.Add<Animator>();

    // Physics
    registry.Add<Body>();
    registry.Add<Collider>();

    // Interface

    // Sound
    registry.Add<Listener>();
}

}  // namespace ostrela
