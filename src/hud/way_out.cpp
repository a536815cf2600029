#include "hud/way_out.h"

#include <utility>

#include "core/data/data_ids.h"
#include "core/ui/android_back_button_manager.h"
#include "core/ui/loading_ui_controller.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings_store.h"
#include "server/account/authorize_manager.h"

namespace ostrela {
namespace {

void LoadGameScene() {
    Scenes::LoadInBackground("GameScene");
}

}  // namespace

void WayOut::SaveAndReload(bool isRestart) {
    if (std::exchange(_isTaken, true)) return;
    BackKey().SetEnabled(false);
    LoadingOverlay().SetOnOffLoadingUI(true);
    AuthorizeManager& account = AuthorizeManager::GetSharedInstance();
    account.saveEndCallback.Add({&LoadingOverlay(), LoadGameScene});
    account.SaveGameData();
    Store().SetInt(StoredKey::kIsRestart, isRestart ? 1 : 0);
}

}  // namespace ostrela
