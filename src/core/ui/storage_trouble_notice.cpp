#include "core/ui/storage_trouble_notice.h"

#include "core/text/localization_manager.h"
#include "core/ui/loading_ui_controller.h"
#include "core/ui/popup_ui_controller.h"
#include "platform/storage/settings_store.h"

namespace ostrela {

void StorageTroubleNotice::OnFrame() {
    if (Popup().node().isShown() || LoadingOverlay().node().isShown()) return;
    const auto trouble = Store().TakeTrouble();
    if (!trouble) return;
    const bool isDamaged = trouble == SettingsStore::Trouble::Damaged;
    Popup().SetOnOkPopupUI(Localized("POPUP_STORAGE_TITLE"),
                           Localized(isDamaged ? "POPUP_STORAGE_DAMAGED" : "POPUP_STORAGE_UNWRITABLE"));
}

}  // namespace ostrela
