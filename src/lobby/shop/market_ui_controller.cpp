/*
 * Runs the browsing side of the chest shop: choosing an offer, listing what it holds, and starting
 * its grant. Everything hangs on _selectedIndex, which ChestButtonEvent sets and which decides the
 * chests that are listed, dropped into the vault and granted. The free, paid and gift paths all
 * end in BuyButtonEvent, which takes no payment itself, so each path does its own bookkeeping
 * around that call.
 */
#include "lobby/shop/market_ui_controller.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/data/game_data_manager.h"
#include "core/data/progress_limits.h"
#include "core/data/timer.h"
#include "core/equipment/chest_draw.h"
#include "core/text/localization_manager.h"
#include "core/text/number_text.h"
#include "core/ui/button_sound.h"
#include "core/ui/chest_contents_line.h"
#include "gameplay/world/background_manager.h"
#include "lobby/hub/game_ui_controller.h"
#include "lobby/shop/chest_model.h"
#include "platform/base/clock.h"
#include "platform/base/enum_names.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

// Offers are numbered alike in _chestSelectButton and _chestAnchor, so these constants index both.
constexpr int kDailyOffer = 0;
constexpr int kLargeChestOffer = 3;
constexpr Vec2 kCheckOffset{3, -8};
constexpr float kLineStep = 84;

}  // namespace

void MarketUIController::Describe(Fields& fields) {
    fields.Link(FIELD(_backButton));
    fields.Link(FIELD(_chestSelectButton));
    fields.Link(FIELD(_checkImage));
    fields.Link(FIELD(_contentsUIAnchor));
    fields.Link(FIELD(_buyButton));
    fields.Link(FIELD(_openButton));
    fields.Link(FIELD(_buyLargeChestButton));
    fields.Link(FIELD(_freeChestMarkUI));

    fields.Link(FIELD(_marketChestUI));
    fields.Link(FIELD(_chestAnchor));
    fields.Link(FIELD(_chestUICamera));
    fields.Link(FIELD(_normalCamTransform));
    fields.Link(FIELD(_zoomCamTransform));
    fields.Link(FIELD(_whiteoutSprite));
    fields.Link(FIELD(_browsingUI));
    fields.Link(FIELD(_pickingUI));
    fields.Link(FIELD(_remainChestText));
}

void MarketUIController::OnCreate() {
    for (int offer = 0; offer < kOfferCount; ++offer) {
        BindButton(*_chestSelectButton[offer], {this, [this, offer] { ChestButtonEvent(offer); }});
        // The Large chest's button carries a countdown in place of a chest count, and
        // RefreshFreeChestTime writes it.
        if (offer == kLargeChestOffer) continue;
        SetInLocalFont(_chestSelectButton[offer]->node().Get<Text>("Text"),
                       fmt::format("{} {}", _chestAnchor[offer]->children().size(), Localized("MARKET_CHEST")));
    }
    BindButton(*_backButton, {this, [] { Lobby().SetBottomTabState(GameUIController::kMainView); }});
    BindButton(*_buyButton, {this, &MarketUIController::BuyButtonEvent});
    BindButton(*_openButton, {this, &MarketUIController::OpenFreeChest});
    BindButton(*_buyLargeChestButton, {this, &MarketUIController::BuyLargeChest});
}

void MarketUIController::SetOnOffMarketUI(bool isOn) {
    SetShown(isOn);
    _marketChestUI->SetShown(isOn);
    // A waiting free chest takes precedence over the last selection. Selecting also presents the
    // offer's chests afresh, which brings back those hidden by an earlier picking.
    if (isOn) ChestButtonEvent(_freeChestMarkUI->isShown() ? kLargeChestOffer : _selectedIndex);
    BackgroundManager::_sharedInstance->SetAmbientLightForMarket(isOn);
    Lobby().SetArmoryNewNotiUI();
}

void MarketUIController::ProcessDailyPurchase() {
    // Selection comes first, because BuyButtonEvent grants whatever offer is selected at that
    // moment.
    ChestButtonEvent(kDailyOffer);
    BuyButtonEvent();
}

void MarketUIController::RefreshFreeChestTime() {
    // No value means that the wait is over and the chest is free. The mark set here also makes
    // SetOnOffMarketUI open the shop on the Large chest.
    const std::optional<int> wait = SecondsLeft(GameDataManager::GetText(GameDataID::FreeChestRechargeTime));
    SetInLocalFont(_chestSelectButton[kLargeChestOffer]->node().Get<Text>("Text"),
                   wait ? HoursCountdownText(*wait) : Localized("BUTTON_FREE"));
    _openButton->SetInteractable(!wait);
    _freeChestMarkUI->SetShown(!wait);
}

void MarketUIController::ChestButtonEvent(int index) {
    // Set before ShowContents and PresentChests, which both read the selection through
    // SelectedChests.
    _selectedIndex = index;
    for (int offer = 0; offer < kOfferCount; ++offer) {
        _chestSelectButton[offer]->SetInteractable(offer != index);
        _chestAnchor[offer]->SetShown(offer == index);
    }
    const float x = _chestSelectButton[index]->node().localPosition().x;
    _checkImage->node().SetLocalPosition({x + kCheckOffset.x, kCheckOffset.y, 0});
    ShowContents();

    const bool isLargeChest = index == kLargeChestOffer;
    _buyButton->SetShown(!isLargeChest);
    _openButton->SetShown(isLargeChest);
    _buyLargeChestButton->SetShown(isLargeChest);
    // Affordability is worked out on selection, so a change of gold shows on this button when an
    // offer is next selected.
    _buyLargeChestButton->SetInteractable(CanAffordLargeChest());

    // A presentation still running for the previous offer would go on dropping its chests beside
    // the new one.
    StopAllSequences();
    Start(PresentChests());
}

// A line for each kind of chest in the offer, the better one first.
void MarketUIController::ShowContents() {
    const std::vector<Ref<ChestModel>> chests = SelectedChests();
    // Relies on the chests standing in order, the lesser kind first and at most two kinds, and on
    // there being at least one chest. Ten Great chests followed by two Epic ones give an Epic line
    // with 2 and a Great line with 10.
    const std::array kinds{chests.back()->type(), chests.front()->type()};
    const bool isMixed = kinds[0] != kinds[1];
    for (size_t i = 0; i < kinds.size(); ++i) {
        Node& line = *_contentsUIAnchor[i];
        const auto count = std::ranges::count(chests, kinds[i], [](const auto& chest) { return chest->type(); });
        ShowChestContents(line, kinds[i], static_cast<int>(count));
        line.Get<Image>("Icon").SetSprite(fmt::format("UI/Icon/Chest{}", EnumName(kinds[i])));
    }
    // Two lines sit half a step above and below the middle. With one kind both entries are equal,
    // so the first line is centred and the second hidden.
    _contentsUIAnchor[0]->Get<Rect>().SetAnchoredY(isMixed ? kLineStep / 2 : 0);
    _contentsUIAnchor[1]->SetShown(isMixed);
}

void MarketUIController::OpenFreeChest() {
    Store().WriteTogether([this] {
        GameDataManager::AddAchievementCount(AchievementID::GetFreeLargeChest);
        BuyButtonEvent();
        // The count is read before it is raised, so the first free chest takes the first wait in
        // the table. Once the table runs out, the clamp keeps to its last wait.
        const int taken = GameDataManager::GetInt(GameDataID::FreeChestGetCount);
        const int wait = kFreeChestWaits[std::clamp(taken, 0, static_cast<int>(kFreeChestWaits.size()) - 1)];
        GameDataManager::AddGameData(GameDataID::FreeChestGetCount, 1);
        GameDataManager::SetGameData(GameDataID::FreeChestRechargeTime, TimerEndingIn(wait));
    });
    // Turns the open button off and hides the mark now that a new wait has begun.
    RefreshFreeChestTime();
}

void MarketUIController::BuyLargeChest() {
    // The payment and the pieces share one write, so neither is stored without the other. The wait
    // for the free chest is left as it was.
    Store().WriteTogether([this] {
        PayForLargeChest();
        BuyButtonEvent();
    });
    Lobby().RefreshGoldText();
}

}  // namespace ostrela
