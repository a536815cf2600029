/*
 * Pays out a gold drop as coins that fly to a place on the display. CreateCoin shares the worth
 * among the pooled coins and starts one sequence for each. A sequence tosses its coin in local
 * space, then draws it through world space to the target, and the hero gets the coin's share only
 * at the end of the flight.
 */
#include "gameplay/pickups/get_gold_action_controller.h"

#include <algorithm>

#include "gameplay/hero/player_controller.h"
#include "gameplay/run/run_host.h"
#include "gameplay/world/camera_controller.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"

namespace ostrela {

void GetGoldActionController::OnCreate() {
    _coinObj[0] = &node().Child("Coin");
    for (int i = 1; i < kPoolSize; ++i) _coinObj[i] = &SpawnLike(*_coinObj[0], &node());
}

void GetGoldActionController::CreateCoin(int count, Node& targetTransform) {
    // The coins share this one target, so a later call also redirects those still in flight.
    _targetTransform = &targetTransform;
    for (int i = 0; i < std::min(count, kPoolSize); ++i) {
        // The last coin of the pool takes what is left: for a count of 100, 39 coins carry 1 each
        // and the last carries 100 - 39 = 61.
        const bool carriesTheRest = i == kPoolSize - 1;
        Start(FlyCoin(_coinObj[i], carriesTheRest ? count - i : 1));
    }
}

// A later drop may take the same coin over; both flights still pay.
Sequence GetGoldActionController::FlyCoin(Ref<Node> coin, int value) {
    coin->SetShown(true);
    coin->SetLocalRotation(Random().Rotation());
    const ArcFlight arc = ArcFlight::Draw(5, 15, 10);
    for (float time = 0; time < arc.lifeTime; time += Time::Delta()) {
        coin->Turn(kForward, arc.degrees * 6 * Time::Delta());
        coin->SetLocalPosition(Vec3(arc.OffsetAt(time), 0));
        co_await NextFrame();
    }
    for (float time = 0; time < kHomingSeconds; time += Time::Delta()) {
        // The target is worked out anew each frame, because the same pixel is another point of the
        // world once the game's camera has moved.
        coin->SetPosition(easeInQuad(coin->position(), TargetInWorld(), time / kHomingSeconds));
        co_await NextFrame();
    }
    Hero().CollectGold(value);
    coin->SetShown(false);
}

// The point of the world that the game's camera shows just above the counter.
Vec3 GetGoldActionController::TargetInWorld() const {
    constexpr float kAboveCounter = 50;
    constexpr float kDepth = 10;
    const Vec3 pixel = Host()._uiCamera->WorldToScreen(_targetTransform->position());
    return CameraRig().camera().ScreenToWorld({pixel.x, pixel.y + kAboveCounter * Screen::PixelsPerUnit(), kDepth});
}

}  // namespace ostrela
