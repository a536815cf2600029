/*
 * Pays out the gems of a time trial: AddTimeTrialGem draws a count by the hero's distance, adds it
 * to the totals and sends the gems flying to the display. A blue award may pay the same count once
 * more in a drawn kind. The totals change at once, and just the flight of the extra gems is
 * delayed.
 */
#include "gameplay/run/gem_award.h"

#include <algorithm>

#include "gameplay/hero/player_controller.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/pickups/get_gem_action_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_hud.h"
#include "platform/base/random.h"
#include "platform/ui/image.h"

namespace ostrela {
namespace {

constexpr int kDistancePerGem = 100;
// From here on the awards grow no more, and the blue gem's bonus is rarer.
constexpr float kFarDistance = 400;

}  // namespace

// A distance of 250 gives 3, and from 400 on it stays at 5.
int SmallestGemAward(float distance) {
    return static_cast<int>(std::min(distance, kFarDistance)) / kDistancePerGem + 1;
}

float ExtraGemChance(float distance, int blueGemLevel) {
    return (distance < kFarDistance ? 3 : 0.5f) * static_cast<float>(blueGemLevel);
}

void GameManager::AddTimeTrialGem(int gemIndex) {
    const float distance = _playerTransform->position().z;
    const int count = SmallestGemAward(distance) + Random().Int(0, 2);
    _timeTrialGemCount[gemIndex] += count;
    FlyGems(gemIndex, count);
    if (gemIndex != kBlueGem) return;

    const float chance = ExtraGemChance(distance, Hero()._paramCtrl->_gemLevel[kBlueGem]);
    // The roll is 0 to 99, so a chance of 15 pays on 0 to 14, and at level 0 nothing is paid.
    if (static_cast<float>(Random().Int(0, 100)) >= chance) return;
    const int extraIndex = Random().Int(0, kGemCount);
    _timeTrialGemCount[extraIndex] += count;
    Start(FlyExtraGems(extraIndex, count));
}

void GameManager::FlyGems(int gemIndex, int count) const {
    Hero()._getGemEffect->CreateGem(gemIndex, count, Hud()._timeTrialGemImage[gemIndex]->node());
}

Sequence GameManager::FlyExtraGems(int gemIndex, int count) {
    co_await Seconds(0.2f);
    FlyGems(gemIndex, count);
}

}  // namespace ostrela
