/*
 * Locks the screen, starts the save with the scene's reload attached to its end, and stores
 * whether the next run begins at once.
 */
#include "hud/way_out.h"

#include <utility>

#include "core/data/data_ids.h"
#include "core/ui/android_back_button_manager.h"
#include "core/ui/loading_ui_controller.h"
#include "platform/storage/settings_store.h"
#include "server/account/authorize_manager.h"

namespace ostrela {
void WayOut::SaveAndReload(bool isRestart, Callback<> loadGameScene) {
    if (std::exchange(_isTaken, true)) return;
    BackKey().SetEnabled(false);
    LoadingOverlay().SetOnOffLoadingUI(true);
    AuthorizeManager& account = AuthorizeManager::GetSharedInstance();
    // Added before the save starts, so that its end cannot be missed.
    account.saveEndCallback.Add(std::move(loadGameScene));
    account.SaveGameData();
    Store().SetInt(StoredKey::kIsRestart, isRestart ? 1 : 0);
}

}  // namespace ostrela
