/*
 * Flies gem icons from a fixed pool of images to a target on the display. CreateGem starts a
 * flight for each free image, and FlyGem scatters it along an arc, draws it to the target, and
 * then frees it and refreshes the gem count.
 */
#include "gameplay/pickups/get_gem_action_controller.h"

#include "core/audio/audio_manager.h"
#include "core/ui/sprite_change_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_hud.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"

namespace ostrela {

void GetGemActionController::OnCreate() {
    Node& first = node().Child("GemImage");
    for (int i = 0; i < kPoolSize; ++i) {
        _gemImage[i] = &(i == 0 ? first : SpawnLike(first, &node())).Get<Image>();
        _gemImage[i]->SetEnabled(false);
    }
}

void GetGemActionController::CreateGem(int gemIndex, int count, Node& targetTransform) {
    if (!node().isShown()) return;
    for (const Ref<Image>& image : _gemImage) {
        // An enabled image is in flight. Busy images use up none of the count, and gems beyond the
        // free images are dropped: 5 gems with 3 free start 3 flights.
        if (!image->isEnabled() && count-- > 0) Start(FlyGem(image, gemIndex, &targetTransform));
    }
}

Sequence GetGemActionController::FlyGem(Ref<Image> image, int gemIndex, Ref<Node> target) {
    image->SetEnabled(true);
    image->node().Get<SpriteChangeController>().SetSprite(gemIndex);
    const ArcFlight arc = ArcFlight::Draw(600, 1400, 1000);
    for (float time = 0; time < arc.lifeTime; time += Time::Delta()) {
        image->rect().SetAnchoredPosition(arc.OffsetAt(time));
        co_await NextFrame();
    }
    for (float time = 0; time < kHomingSeconds; time += Time::Delta()) {
        // Eases from where the image is now, not from where homing began, so the pull builds up
        // frame by frame and follows a moving target.
        image->node().SetPosition(easeInQuad(image->node().position(), target->position(), time / kHomingSeconds));
        co_await NextFrame();
    }
    PlaySound("GemGet");
    image->SetEnabled(false);
    Hud().SetTimeTrialGemUI(gemIndex, CurrentRun()._timeTrialGemCount[gemIndex]);
}

}  // namespace ostrela
