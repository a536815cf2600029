#include <utility>

#include "core/equipment/unopened_chests.h"
#include "core/ui/android_back_button_manager.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/world/background_manager.h"
#include "lobby/hub/game_ui_controller.h"

namespace ostrela {

// The lobby stands still behind the overlay until it calls back.
void GameUIController::OpenChestsInLobby(std::span<const ChestType> chests, bool isFreeSmallChest,
                                         Callback<> finishEvent) {
    std::vector<ChestType>& queue = _playerCtrl->_earnedChestList;
    queue.insert(queue.end(), chests.begin(), chests.end());
    BackKey()._isEnabled = false;
    BackgroundManager::_sharedInstance->SetEnvironmentLightOnOff(false);
    SetOnOffOpenChestUI(true, isFreeSmallChest, std::move(finishEvent));
}

// The chests that a game was closed on, until none is left. A video's chests pay more, so they open on their own.
void GameUIController::OpenUnopenedChests() {
    const std::vector<UnopenedChest> chests = ReadUnopenedChests();
    if (chests.empty()) {
        // The lobby comes back as it does after a season's chests, with the gold that the Small ones paid.
        GetTimeTrialRewardCallback();
        RefreshGoldText();
        ConsiderDailyOffer();
        return;
    }
    const bool isFree = chests.front().isFree;
    std::vector<ChestType> alike;
    for (const UnopenedChest chest : chests) {
        if (chest.isFree != isFree) break;
        alike.push_back(chest.type);
    }
    OpenChestsInLobby(alike, isFree, {this, &GameUIController::OpenUnopenedChests});
}

}  // namespace ostrela
