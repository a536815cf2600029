#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/equipment/equipment_piece.h"
#include "lobby/equipment/piece_preview.h"
#include "platform/scene/callback.h"
#include "platform/scene/component.h"

namespace ostrela {

class Button;
class ChestModel;
class Image;
class Particles;
class ScrollView;
class Text;

// The full-screen overlay in which chests give up their contents. It works through the hero's earned chests, one for
// each tap: a Small one pays gold, and the others reveal a piece of equipment with its card. Every chest in that list
// is kept in the store too, and leaves it in the write that gives the player what it held. The chest shop, which opens
// its chests itself, comes here for the reveal alone. Either way the overlay closes itself and calls back.
class OpenChestUIController final : public Component {
public:
    using FinishEvent = Callback<>;

    void Describe(Fields& fields) override;

    // A free Small chest is a video's reward, and pays more. Closing calls back whoever opened the overlay.
    void SetOnOffOpenChestUI(bool isOn, bool isFreeSmallChest, FinishEvent finishCallback);
    // For a piece that the player has been given already. `overlapCount` of its levels have yet to be shown.
    void SetOnGachaUI(EquipmentPiece piece, int overlapCount, FinishEvent finishCallback);

private:
    // The level, the main statistic and two others.
    static constexpr int kCardRowCount = 4;

    void OnCreate() override;
    void OnFrame() override;

    void Show(FinishEvent finishCallback);
    void RefreshGoldText();
    void SetEarnedChestUI();
    ChestModel& Chest(ChestType type) const;
    void HideChests();
    Sequence ReadyNextChest();
    void GetChestButtonEvent();
    Sequence PayGold();
    Sequence OpenOnPiece();
    Sequence RevealPiece(float delay);
    Sequence Whiteout(float fromAlpha, float toAlpha, float seconds);
    void OkButtonEvent();

    // The card.
    void SetEquipmentInfo(EquipmentPiece piece, int unshownLevels);
    void ShowStats(EquipmentPiece piece, int levelBefore);
    // An empty `next` leaves the arrow out.
    void ShowRow(int row, std::string_view value, std::string_view next);

    Ref<Button> _getChestButton;
    Ref<Node> _tapPrompt;
    Ref<Text> _goldText;
    Ref<Particles> _goldEffect;
    Ref<Text> _goldAmountText;
    Ref<ScrollView> _earnedChestScrollRect;
    Ref<Node> _chestStage;
    Ref<Particles> _landingEffect;
    Ref<ChestModel> _smallChest;
    Ref<ChestModel> _largeChest;
    Ref<ChestModel> _greatChest;
    Ref<ChestModel> _epicChest;
    Ref<Node> _equipmentEffect;
    Ref<Node> _equipmentAnchor;
    PreviewModels _equipmentObj;
    Ref<Image> _whiteoutImage;

    Ref<Node> _gachaEquipmentInfoUI;
    Ref<Image> _ribbonImage;
    Ref<Image> _slotImage;
    // They take the colour of the piece's rarity.
    std::vector<Ref<Image>> _auraImage;
    Ref<Text> _rarityText;
    Ref<Text> _gachaNameText;
    Ref<Image> _gachaShortcutImage;
    std::array<Ref<Text>, kCardRowCount> _statNameText;
    std::array<Ref<Text>, kCardRowCount> _statText;
    std::array<Ref<Image>, kCardRowCount> _arrowImage;
    std::array<Ref<Text>, kCardRowCount> _nextStatText;

    ChestType _openedChestType = ChestType::Small;
    bool _isFreeSmallChest = false;
    FinishEvent _onFinish;
};

}  // namespace ostrela
