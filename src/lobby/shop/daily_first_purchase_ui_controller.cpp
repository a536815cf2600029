/*
 * Shows a gift of chests when it is due and, once it is accepted, leaves the grant to the chest
 * shop. Closing the offer stores nothing, so the next call of SetOnUI brings it up again. Putting
 * it off stores today's date, and taking it stores a flag that ends it for good. While it is up,
 * the back key does the same as the close button.
 */
#include "lobby/shop/daily_first_purchase_ui_controller.h"

#include "core/data/data_ids.h"
#include "core/ui/android_back_button_manager.h"
#include "core/ui/button_sound.h"
#include "core/ui/chest_contents_line.h"
#include "gameplay/quests/quest_ui_controller.h"
#include "gameplay/run/run_host.h"
#include "lobby/hub/game_ui_controller.h"
#include "lobby/shop/market_ui_controller.h"
#include "platform/base/clock.h"
#include "platform/scene/fields.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"

namespace ostrela {
namespace {

// A stored text that does not parse as a date counts as never put off. Put off at any hour of the
// 5th, the offer is stored as the start of the 5th and is due again from the start of the 6th.
bool IsOfferDue() {
    if (Store().GetInt(StoredKey::kIsFirstPurchase) == 1) return false;
    const std::optional<Instant> putOffOn = ParseDateTime(Store().GetText(StoredKey::kFirstPurchasePopupDate));
    return !putOffOn || StartOfDay(LocalNow()) >= *putOffOn + kDay;
}

}  // namespace

void DailyFirstPurchaseUIController::Describe(Fields& fields) {
    fields.Link(FIELD(_marketUIController));
    fields.Link(FIELD(_closeButton));
    fields.Link(FIELD(_buyButton));
    fields.Link(FIELD(_dontShowButton));
    fields.Link(FIELD(_contentsUIAnchor));
}

void DailyFirstPurchaseUIController::OnBound() {
    _sharedInstance = this;
}

void DailyFirstPurchaseUIController::OnCreate() {
    BindButton(*_closeButton, {this, &DailyFirstPurchaseUIController::CloseUI});
    BindButton(*_dontShowButton, {this, &DailyFirstPurchaseUIController::PutOff});
    BindButton(*_buyButton, {this, &DailyFirstPurchaseUIController::Take});
}

void DailyFirstPurchaseUIController::SetOnUI() {
    if (!IsOfferDue()) return;
    SetShown(true);
    ShowChestContents(*_contentsUIAnchor[0], ChestType::Epic, 2);
    ShowChestContents(*_contentsUIAnchor[1], ChestType::Great, 10);
    BackKey().SetBackButtonEvent({this, &DailyFirstPurchaseUIController::BackButtonEvent});
}

void DailyFirstPurchaseUIController::CloseUI() {
    SetShown(false);
    BackKey().RemoveBackButtonEvent({this, &DailyFirstPurchaseUIController::BackButtonEvent});
}

void DailyFirstPurchaseUIController::BackButtonEvent() {
    CloseUI();
}

void DailyFirstPurchaseUIController::PutOff() {
    Store().SetText(StoredKey::kFirstPurchasePopupDate, FormatDateTime(StartOfDay(LocalNow())));
    CloseUI();
}

void DailyFirstPurchaseUIController::Take() {
    CloseUI();
    // The player may have opened the shop or the quest board just before the offer came up. The board would hide the
    // chests, and the shop takes no press on it while they are picked.
    Quests().Close();
    // The shop has to be on screen before ProcessDailyPurchase begins the picking in it.
    if (Lobby().bottomTabIndex() != GameUIController::kShopTab) Lobby().SetBottomTabState(GameUIController::kShopTab);
    // The flag and the drawn pieces belong to one joint write, so that the gift is not marked as
    // taken without its pieces, nor granted and then offered again.
    Store().WriteTogether([this] {
        Store().SetInt(StoredKey::kIsFirstPurchase, 1);
        _marketUIController->ProcessDailyPurchase();
    });
}

}  // namespace ostrela
