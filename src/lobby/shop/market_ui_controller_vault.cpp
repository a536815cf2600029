/*
 * Drops the selected offer's chests into the vault, grants their pieces and lets the player open
 * them one at a time. BuyButtonEvent draws everything up front, and from then on control circles:
 * AwaitPick arms the tap, OnFrame finds the chest, OpenChest whites out the screen and passes the
 * piece to the card, and ChestOpenActionEndEvent either arms the next tap or returns to browsing.
 * A chest's number ties it to its piece, so the selection must not change during a round.
 */
#include <algorithm>

#include <fmt/core.h>

#include "core/equipment/chest_draw.h"
#include "core/ui/android_back_button_manager.h"
#include "gameplay/world/background_manager.h"
#include "lobby/hub/game_ui_controller.h"
#include "lobby/shop/chest_model.h"
#include "lobby/shop/market_ui_controller.h"
#include "lobby/shop/open_chest_ui_controller.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/input.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

constexpr float kDropHeight = 7;
constexpr float kPickReach = 20;
constexpr float kZoomSeconds = 1.5f;
constexpr float kWhiteoutSeconds = 0.8f;

Ref<ChestModel> TakeAtRandom(std::vector<Ref<ChestModel>>& chests) {
    // The list must not be empty. Its size is passed as a bound that the draw does not reach, so
    // the place is always a valid one.
    const auto place = chests.begin() + Random().Int(0, static_cast<int>(chests.size()));
    Ref<ChestModel> chest = *place;
    chests.erase(place);
    return chest;
}

}  // namespace

std::vector<Ref<ChestModel>> MarketUIController::SelectedChests() const {
    const Node& group = *_chestAnchor[_selectedIndex];
    std::vector<Ref<ChestModel>> chests;
    for (size_t i = 0; i < group.children().size(); ++i) {
        // The children must be named Chest0, Chest1 and so on without a gap. The position in this
        // list is the chest number that later picks the piece.
        chests.emplace_back(&group.Get<ChestModel>(fmt::format("Chest{}", i)));
    }
    return chests;
}

// The chests rain down in no order, but the Epic ones last.
Sequence MarketUIController::PresentChests() {
    std::vector<Ref<ChestModel>> lesser;
    std::vector<Ref<ChestModel>> epic;
    for (const Ref<ChestModel>& chest : SelectedChests()) {
        // A fall still under way would otherwise keep pulling the chest down after it has been
        // lifted.
        Tween(chest->node()).Stop();
        chest->node().SetLocalPosition(WithY(chest->node().localPosition(), kDropHeight));
        chest->SetShown(false);
        (chest->type() == ChestType::Epic ? epic : lesser).push_back(chest);
    }
    while (!lesser.empty()) {
        Start(Drop(TakeAtRandom(lesser)));
        // The longer wait after the last lesser chest sets the Epic ones apart. With ten lesser
        // chests the first Epic one starts after 9 x 0.03 + 0.06 = 0.33 seconds.
        co_await Seconds(lesser.empty() ? 0.06f : 0.03f);
    }
    while (!epic.empty()) {
        Start(Drop(TakeAtRandom(epic)));
        co_await Seconds(0.05f);
    }
}

Sequence MarketUIController::Drop(Ref<ChestModel> chest) {
    chest->SetShown(true);
    chest->Idle();
    // The fall lasts longer than the gap between two chests, so several are in the air at once.
    // That is why each drop runs as a sequence of its own.
    Tween(chest->node()).MoveLocalY(0, 0.1f, Ease::InQuad);
    co_await Seconds(0.1f);
    chest->Land();
}

// Grants the selected offer.
void MarketUIController::BuyButtonEvent() {
    _purchasedEquipmentList.clear();
    Store().WriteTogether([this] {
        for (const auto& chest : SelectedChests())
            _purchasedEquipmentList.push_back(GetEquipmentFromChest(chest->type()));
    });
    // The full list keeps its places so that chest numbers stay valid, while this copy shrinks
    // with each card.
    _tempPurchasedEquipmentList = _purchasedEquipmentList;
    _remainChest = static_cast<int>(_purchasedEquipmentList.size());

    SetPicking(true);
    Tween(_chestUICamera->node()).Move(_zoomCamTransform->position(), kZoomSeconds);
    Tween(_chestUICamera->node()).Rotate(_zoomCamTransform->rotation(), kZoomSeconds);
    AwaitPick();
}

void MarketUIController::SetPicking(bool isPicking) {
    BackKey()._isEnabled = !isPicking;
    for (const Ref<Node>& part : _browsingUI) part->SetShown(!isPicking);
}

void MarketUIController::AwaitPick() {
    _isChestPick = true;
    _awaitFrame = Time::Current().frame;
    // The shop's canvas gives up input while a pick is awaited, and OnFrame reads the pointer
    // itself. OpenChest gives the input back.
    Canvas::Of(node()).SetTakesInput(false);
    _pickingUI->SetShown(true);
    _remainChestText->SetText(fmt::format("x {}", _remainChest));
}

void MarketUIController::OnFrame() {
    if (!_isChestPick || !Input().WasReleased() || Time::Current().frame == _awaitFrame) return;
    const Collider* hit = Pick(_chestUICamera->ScreenRay(Input().pointer()), kPickReach, Layer::Showcase);
    if (!hit) return;
    const std::vector<Ref<ChestModel>> chests = SelectedChests();
    // A collider without a chest model gives a null reference, which matches no chest. Such a tap,
    // like a miss, leaves the wait running.
    const auto chest = std::ranges::find(chests, Ref(hit->node().TryGet<ChestModel>()));
    if (chest == chests.end()) return;
    // Ends the wait at once, so a second tap during the opening cannot start another chest.
    _isChestPick = false;
    _pickingUI->SetShown(false);
    Start(OpenChest(*chest, static_cast<int>(chest - chests.begin())));
}

Sequence MarketUIController::OpenChest(Ref<ChestModel> chest, int index) {
    chest->Open(0.2f);
    co_await Seconds(0.2f);

    for (float elapsed = 0; elapsed < kWhiteoutSeconds; elapsed += Time::Delta()) {
        _whiteoutSprite->SetAlpha(elapsed / kWhiteoutSeconds);
        co_await NextFrame();
    }
    _whiteoutSprite->SetAlpha(1);
    co_await Seconds(0.6f);

    // The swap from vault to card happens behind the white screen. The sprite stays opaque until
    // the card reports back.
    chest->SetShown(false);
    Canvas::Of(node()).SetTakesInput(true);
    SetOnOffMarketUI(false);

    const EquipmentPiece piece = _purchasedEquipmentList[index];
    // Counted before the erase, so the piece itself is included. Three equal pieces give their
    // cards 3, then 2, then 1, as the erase below removes a single copy.
    const auto overlapCount = static_cast<int>(std::ranges::count(_tempPurchasedEquipmentList, piece));
    _tempPurchasedEquipmentList.erase(std::ranges::find(_tempPurchasedEquipmentList, piece));
    Lobby()._openChestUICtrl->SetOnGachaUI(piece, overlapCount, {this, &MarketUIController::ChestOpenActionEndEvent});
}

void MarketUIController::ChestOpenActionEndEvent() {
    _whiteoutSprite->SetAlpha(0);
    if (--_remainChest > 0) {
        // Shown by hand, because SetOnOffMarketUI would select an offer again. That would bring
        // back the opened chests, and could even move the selection to the Large chest while it is
        // free.
        SetShown(true);
        _marketChestUI->SetShown(true);
        BackgroundManager::_sharedInstance->SetAmbientLightForMarket(true);
        return AwaitPick();
    }
    _chestUICamera->node().SetPosition(_normalCamTransform->position());
    _chestUICamera->node().SetRotation(_normalCamTransform->rotation());
    SetPicking(false);
    SetOnOffMarketUI(true);
}

}  // namespace ostrela
