#include "core/ui/android_back_button_manager.h"
#include "core/ui/loading_ui_controller.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/world/background_manager.h"
#include "lobby/hub/game_ui_controller.h"

namespace ostrela {

// A claim that found no reward, or no server, ends here too, with no chests.
void GameUIController::OpenSeasonReward(const std::vector<ChestType>& chests) {
    _loadingUICtrl->SetOnOffLoadingUI(false);
    if (chests.empty()) return;
    OpenChestsInLobby(chests, false, {this, &GameUIController::GetTimeTrialRewardCallback});
}

void GameUIController::GetTimeTrialRewardCallback() {
    BackKey()._isEnabled = true;
    BackgroundManager::_sharedInstance->SetAmbientLightForMarket(false);
    BackgroundManager::_sharedInstance->SetEnvironmentLightOnOff(true);
    _playerCtrl->SetCostume();
    SetArmoryNewNotiUI();
}

}  // namespace ostrela
