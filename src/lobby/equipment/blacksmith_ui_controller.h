#pragma once

#include <array>

#include "lobby/equipment/piece_preview.h"
#include "platform/scene/component.h"

namespace ostrela {

class ArmoryScrollViewController;
class BraceletUIController;
class Button;
class Image;
class GameUIController;
class PlayerController;
class Text;

// The lobby's equipment screen. Each of the four worn types has a tab with a strip of its pieces, one of which is in
// focus: it turns on the stage, is compared with the worn one and can be put on. Looking at a piece ends its being new.
// The fifth tab shows the gem bracelet instead. The tab and each type's focus outlast closing the screen.
class BlacksmithUIController final : public Component {
public:
    static inline Ref<BlacksmithUIController> _sharedInstance;

    void Describe(Fields& fields) override;

    void SetOnOffBlackSmithUI(bool isOn);
    // A piece of the open tab's type.
    void SetFocus(int index);

private:
    static constexpr int kWornTypeCount = std::size(kWornEquipmentTypes);
    static constexpr int kTabCount = kWornTypeCount + 1;
    // By index, by the main statistic and by rarity.
    static constexpr int kSortKeyCount = 3;
    // The main statistic and two more.
    static constexpr int kStatLineCount = 3;

    void OnCreate() override;
    void OnFrame() override;

    void EquipmentButtonEvent(int index);
    void SetEquipmentTabUI(EquipmentType type);
    void HighlightTab() const;
    void SortingButtonEvent();
    void EquipButtonEvent();
    void SetEquipmentNewNotiUI() const;
    void BackButtonEvent();

    // The piece in focus.
    EquipmentPiece FocusedPiece() const;
    void SetFocusedUI();
    void ShowOnStage(EquipmentPiece piece) const;
    void ShowTitle(EquipmentPiece piece) const;
    void ShowStatistics(EquipmentPiece piece) const;
    void ShowComparison(EquipmentPiece piece) const;

    Ref<GameUIController> _gameUICtrl;
    Ref<PlayerController> _playerCtrl;
    Ref<Button> _backButton;

    EquipmentType _equipmentType = EquipmentType::Weapon;
    std::array<Ref<Button>, kTabCount> _equipmentUITab;
    std::array<Ref<Image>, kTabCount> _equipmentUIImage;
    std::array<Ref<Text>, kTabCount> _equipmentTabNameText;
    std::array<Ref<Image>, kWornTypeCount> _newNotiImage;
    std::array<Ref<Text>, kWornTypeCount> _newNotiCountText;
    Ref<ArmoryScrollViewController> _armoryScrollCtrl;
    Ref<BraceletUIController> _braceletUICtrl;

    std::array<int, kWornTypeCount> _focusedIndex{};
    Ref<Node> _focusedUIAnchor;
    Ref<Node> _focusedObjAnchor;
    PreviewModels _focusedObj;
    Ref<Node> _equipmentEffectAnchor;
    Ref<Image> _lockedImage;
    Ref<Image> _equipmentShortcutImage;
    Ref<Text> _equipmentNameText;
    Ref<Text> _focusedRarityText;
    Ref<Text> _focusedLevelText;
    Ref<Text> _mainStatTypeText;
    std::array<Ref<Text>, kStatLineCount> _focusedStatText;
    Ref<Text> _compareText;
    Ref<Image> _compareStateImage;
    Ref<Button> _equipButton;
    Ref<Text> _equipButtonText;

    int _sortingIndex = 0;
    // It carries the texts and the marker.
    Ref<Button> _sortingButton;
    std::array<Ref<Text>, kSortKeyCount> _sortingTypeText;
    Ref<Image> _selectedImage;
};

}  // namespace ostrela
