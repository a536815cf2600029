#include "app/ci_scene_ui_controller.h"

#include "core/data/game_data_manager.h"
#include "core/equipment/equipment_info_manager.h"
#include "core/text/localization_manager.h"
#include "core/text/plug_in_manager.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings_store.h"
#include "server/account/authorize_manager.h"
#include "server/account/saved_game.h"

namespace ostrela {
namespace {

constexpr float kPatienceWithSeasonResult = 2;

// The stored language, which on the first start is the device's.
int ChooseLanguage() {
    if (GameDataManager::GetSelectedLanguageIndex() == GameDataManager::kNoLanguage) {
        const std::string code = PlugInManager::_sharedInstance->GetLanguageCode();
        const int index = LocalizationManager::LocalCodeToLocalIndex(code);
        GameDataManager::SetSelectedLanguageIndex(index);
    }
    return GameDataManager::GetSelectedLanguageIndex();
}

}  // namespace

void CISceneUIController::OnCreate() {
    Store().SetInt(StoredKey::kIsRestart, 0);
    Store().SetInt(StoredKey::kIsRestore, 0);
    // Before the first upload and whatever the server answers, and before any run.
    HoldStoredWaypoint();
    EquipmentInfoManager::GetSharedInstance().LoadWeaponFileFromAsset();
    EquipmentInfoManager::GetSharedInstance().LoadArmorFileFromAsset();
    AuthorizeManager::GetSharedInstance();
}

void CISceneUIController::OnStart() {
    AuthorizeManager& account = AuthorizeManager::GetSharedInstance();
    account.Authorize();
    account.saveEndCallback.Add({this, &CISceneUIController::LoadGameScene});
    LocalizationManager::GetSharedInstance().LoadScript(ChooseLanguage());
    GameDataManager::SetIsFromCIScene(true);
}

// The switch would drop the request, so it waits a little for the answer.
void CISceneUIController::LoadGameScene() {
    AuthorizeManager::GetSharedInstance().GetTimeTrialSeasonResult(false, {this, &CISceneUIController::SwitchScene});
    Start(GiveUpOnSeasonResult());
}

Sequence CISceneUIController::GiveUpOnSeasonResult() {
    co_await Seconds(kPatienceWithSeasonResult);
    SwitchScene();
}

void CISceneUIController::SwitchScene() {
    Scenes::LoadInBackground("GameScene");
}

}  // namespace ostrela
