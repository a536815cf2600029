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
        co_await Seconds(1);
    } while (Hero().node().position().z - node().position().z <= kRemovalDistance);
    node().Root().Destroy();
}

void ThemeFogEffectController::Describe(Fields& fields) {
    fields.Required(FIELD(_posY));
    fields.Required(FIELD(_distanceZ));
}

void ThemeFogEffectController::OnFrame() {
    node().SetPosition({0, _posY, CameraRig().node().position().z + _distanceZ});
}

void ObeliskLightEffectController::OnFrame() {
    _currTime += 3 * Time::Delta();
    node().Get<MeshView>().sharedMaterial().emissionPower = (std::cos(_currTime) + 1) / 2;
}

Sequence TimeTrialBackgroundEffectController::BurstNowAndThen() {
    co_await Seconds(Random().Float(5, 10));
    while (true) {
        auto& particles = node().Get<Particles>();
        particles.SetStartSpeed(Random().Float(6, 10));
        particles.Play();
        co_await Seconds(Random().Float(2, 7));
    }
}

}  // namespace ostrela
