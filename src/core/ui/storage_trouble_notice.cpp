/*
 * Polls the saved game's store and then the game services for trouble, and turns at most one
 * report a frame into a popup with OK alone.
 */
#include "core/ui/storage_trouble_notice.h"

#include "core/text/localization_manager.h"
#include "core/ui/loading_ui_controller.h"
#include "core/ui/popup_ui_controller.h"
#include "platform/services/game_services.h"
#include "platform/storage/settings_store.h"

namespace ostrela {
namespace {

using Words = StorageTroubleNotice::Words;

constexpr Words kSavedGameWords{"POPUP_STORAGE_TITLE", "POPUP_STORAGE_DAMAGED", "POPUP_STORAGE_UNWRITABLE"};
constexpr Words kServicesWords{"POPUP_SERVICES_TITLE", "POPUP_SERVICES_DAMAGED", "POPUP_SERVICES_UNWRITABLE"};

}  // namespace

void StorageTroubleNotice::OnFrame() {
    // Leaves before either TakeTrouble, so that nothing is taken while it cannot be shown: a new
    // popup would replace the open one.
    if (Popup().node().isShown() || LoadingOverlay().node().isShown()) return;
    if (const auto trouble = Store().TakeTrouble()) {
        _toldOfSavedGame.insert(*trouble);
        // Ends the frame here, so the services are asked only on a later one, once this popup has
        // gone.
        return Tell(kSavedGameWords, *trouble);
    }
    // A full disk fails both, and the player needs to hear it once.
    const auto trouble = GameServices::Get().TakeTrouble();
    // If the saved game has already reported Unwritable, the same trouble from the services is
    // taken but not shown.
    if (trouble && !_toldOfSavedGame.contains(*trouble)) Tell(kServicesWords, *trouble);
}

void StorageTroubleNotice::Tell(const Words& words, SettingsStore::Trouble trouble) {
    const bool isDamaged = trouble == SettingsStore::Trouble::Damaged;
    Popup().SetOnOkPopupUI(Localized(words.title), Localized(isDamaged ? words.damaged : words.unwritable));
}

}  // namespace ostrela
