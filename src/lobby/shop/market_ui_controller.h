#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/equipment/equipment_piece.h"
#include "platform/scene/component.h"

namespace ostrela {

class Button;
class Camera;
class ChestModel;
class Image;
class Text;

// The lobby's chest shop: three bundles, and a Large chest that is free now and then and otherwise costs gold. The
// selected offer's chests stand in a vault that has a camera of its own. Granting an offer draws and stores all of its
// pieces at once; the player then taps the chests open one by one, and can do nothing else until the last is gone.
class MarketUIController final : public Component {
public:
    static constexpr int kOfferCount = 4;

    void Describe(Fields& fields) override;

    void SetOnOffMarketUI(bool isOn);
    // Grants the largest bundle. The shop must be shown.
    void ProcessDailyPurchase();
    // Also while the shop is hidden, for the mark on its tab.
    void RefreshFreeChestTime();

private:
    void OnCreate() override;
    void OnFrame() override;

    // The offers.
    void ChestButtonEvent(int index);
    void ShowContents();
    void OpenFreeChest();
    void BuyLargeChest();

    // The vault.
    std::vector<Ref<ChestModel>> SelectedChests() const;
    Sequence PresentChests();
    Sequence Drop(Ref<ChestModel> chest);
    void BuyButtonEvent();
    void SetPicking(bool isPicking);
    void AwaitPick();
    Sequence OpenChest(Ref<ChestModel> chest, int index);
    void ChestOpenActionEndEvent();

    Ref<Button> _backButton;
    std::array<Ref<Button>, kOfferCount> _chestSelectButton;
    Ref<Image> _checkImage;
    std::array<Ref<Node>, 2> _contentsUIAnchor;
    Ref<Button> _buyButton;
    Ref<Button> _openButton;
    Ref<Button> _buyLargeChestButton;
    Ref<Node> _freeChestMarkUI;
    int _selectedIndex = 0;

    Ref<Node> _marketChestUI;
    std::array<Ref<Node>, kOfferCount> _chestAnchor;
    Ref<Camera> _chestUICamera;
    Ref<Node> _normalCamTransform;
    Ref<Node> _zoomCamTransform;
    Ref<Image> _whiteoutSprite;
    // What makes way for the vault while chests are being picked, and what takes its place.
    std::vector<Ref<Node>> _browsingUI;
    Ref<Node> _pickingUI;
    Ref<Text> _remainChestText;

    bool _isChestPick = false;
    // The granted chests that no card has shown yet.
    int _remainChest = 0;
    // The release of this frame belongs to the button that began the wait, and picks nothing.
    uint64_t _awaitFrame = 0;
    // By chest number.
    std::vector<EquipmentPiece> _purchasedEquipmentList;
    // Those that no card has shown yet.
    std::vector<EquipmentPiece> _tempPurchasedEquipmentList;
};

}  // namespace ostrela
