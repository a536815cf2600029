/*
 * Four independent behaviours of the scenery. Two follow the run, by watching the hero's distance
 * or the camera's, and two animate on their own clock, by a cosine or by random waits.
 */
#include "gameplay/world/scenery_effects.h"

#include <cmath>

#include "gameplay/hero/player_controller.h"
#include "gameplay/world/camera_controller.h"
#include "platform/animation/particles.h"
#include "platform/base/random.h"
#include "platform/render/mesh_view.h"
#include "platform/scene/fields.h"
#include "platform/scene/time.h"

namespace ostrela {

Sequence StartTileDestroyer::RemoveOncePassed() {
    constexpr float kRemovalDistance = 50;
    do {
        // The distance is checked once a second, since a late removal goes unseen that far back.
        co_await Seconds(1);
    } while (Hero().node().position().z - node().position().z <= kRemovalDistance);
    // Destroys the whole tree that this node belongs to, not just the node.
    node().Root().Destroy();
}

void ThemeFogEffectController::Describe(Fields& fields) {
    fields.Required(FIELD(_posY));
    fields.Required(FIELD(_distanceZ));
}

void ThemeFogEffectController::OnStart() {
    _cameraTransform = &CameraRig().node();
}

void ThemeFogEffectController::OnFrame() {
    node().SetPosition({0, _posY, _cameraTransform->position().z + _distanceZ});
}

void ObeliskLightEffectController::OnCreate() {
    _sharedMaterial = &node().Get<MeshView>().sharedMaterial();
}

void ObeliskLightEffectController::OnFrame() {
    _currTime += 3 * Time::Delta();
    // Maps the cosine from -1..1 to 0..1. At three radians a second a full pulse takes about 2.1
    // seconds.
    _sharedMaterial->emissionPower = (std::cos(_currTime) + 1) / 2;
}

Sequence TimeTrialBackgroundEffectController::BurstNowAndThen() {
    // The first wait is drawn from a longer range than the later ones.
    _startTime = Random().Float(5, 10);
    while (true) {
        co_await Seconds(_startTime);
        auto& particles = node().Get<Particles>();
        particles.SetStartSpeed(Random().Float(6, 10));
        particles.Play();
        _startTime = Random().Float(2, 7);
    }
}

}  // namespace ostrela
