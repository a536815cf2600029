/*
 * Runs the equipment screen: its tabs, the sorting, the focused piece and the wearing of it. A tab
 * either opens the bracelet panel or fills the strip, sorts it and shows the focused piece. The
 * focus is kept for each worn type, so a tab returns to the piece last looked at. The strip
 * reports presses through _sharedInstance to SetFocus, and EquipButtonEvent stores the choice
 * before the hero is updated.
 */
#include "lobby/equipment/blacksmith_ui_controller.h"

#include "core/audio/audio_manager.h"
#include "core/data/game_data_manager.h"
#include "core/text/localization_manager.h"
#include "core/ui/button_sound.h"
#include "core/ui/sprite_change_controller.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/hero/player_costume_controller.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "lobby/equipment/armory_scroll_view_controller.h"
#include "lobby/equipment/bracelet_ui_controller.h"
#include "lobby/hub/game_ui_controller.h"
#include "platform/base/enum_names.h"
#include "platform/scene/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

constexpr float kTabFadeSeconds = 0.15f;
constexpr float kSortFadeSeconds = 0.1f;
constexpr Color kChosenKeyTint{1, 174.0f / 255, 0, 1};
constexpr Color kOtherKeyTint{168.0f / 255, 168.0f / 255, 168.0f / 255, 1};
// The place of the main stat among the sort keys. It must match both the labels and the array of
// sorting types in SortingButtonEvent.
constexpr int kMainStatKey = 1;

}  // namespace

void BlacksmithUIController::Describe(Fields& fields) {
    fields.Link(FIELD(_gameUICtrl));
    fields.Link(FIELD(_playerCtrl));
    fields.Link(FIELD(_backButton));
    fields.Link(FIELD(_equipmentUITab));
    fields.Link(FIELD(_equipmentUIImage));
    fields.Link(FIELD(_equipmentTabNameText));
    fields.Link(FIELD(_newNotiImage));
    fields.Link(FIELD(_newNotiCountText));
    fields.Link(FIELD(_armoryScrollCtrl));
    fields.Link(FIELD(_braceletUICtrl));
    fields.Link(FIELD(_focusedUIAnchor));
    fields.Link(FIELD(_focusedObjAnchor));
    // The layout names these four one by one, while the code reaches them by type.
    fields.Link("_focusedWeaponObj", _focusedObj[Index(EquipmentType::Weapon)]);
    fields.Link("_focusedHelmObj", _focusedObj[Index(EquipmentType::Helm)]);
    fields.Link("_focusedUpperArmorObj", _focusedObj[Index(EquipmentType::UpperArmor)]);
    fields.Link("_focusedLowerArmorObj", _focusedObj[Index(EquipmentType::LowerArmor)]);
    fields.Link(FIELD(_equipmentEffectAnchor));
    fields.Link(FIELD(_lockedImage));
    fields.Link(FIELD(_equipmentShortcutImage));
    fields.Link(FIELD(_equipmentNameText));
    fields.Link(FIELD(_focusedRarityText));
    fields.Link(FIELD(_focusedLevelText));
    fields.Link(FIELD(_mainStatTypeText));
    fields.Link(FIELD(_focusedStatText));
    fields.Link(FIELD(_compareText));
    fields.Link(FIELD(_compareStateImage));
    fields.Link(FIELD(_equipButton));
    fields.Link(FIELD(_equipButtonText));
    fields.Link(FIELD(_sortingButton));
    fields.Link(FIELD(_sortingTypeText));
    fields.Link(FIELD(_selectedImage));
}

void BlacksmithUIController::OnCreate() {
    // The strip's static press handler finds this screen through it.
    _sharedInstance = this;
    // Each type starts with its worn piece in focus.
    for (const EquipmentType type : kWornEquipmentTypes) _focusedIndex[Index(type)] = EquipmentPiece::Worn(type).index;

    for (int tab = 0; tab < kTabCount; ++tab) {
        BindButton(*_equipmentUITab[tab], {this, [this, tab] { EquipmentButtonEvent(tab); }});
    }
    BindButton(*_backButton, {this, &BlacksmithUIController::BackButtonEvent});
    BindButton(*_sortingButton, {this, &BlacksmithUIController::SortingButtonEvent});
    // Does not go through BindButton; the handler plays its own "Equip" sound.
    _equipButton->clicked.Add({this, &BlacksmithUIController::EquipButtonEvent});
}

void BlacksmithUIController::OnFrame() {
    TurnPiecePreview(*_focusedObjAnchor);
}

void BlacksmithUIController::SetOnOffBlackSmithUI(bool isOn) {
    SetShown(isOn);
    // Draws the last chosen tab again, so that changes made while the screen was closed are seen.
    if (isOn) SetEquipmentTabUI(_equipmentType);
}

void BlacksmithUIController::EquipmentButtonEvent(int index) {
    // The tab's number is taken as the type, so the tabs must be linked in the order of the enum.
    SetEquipmentTabUI(static_cast<EquipmentType>(index));
}

void BlacksmithUIController::SetEquipmentTabUI(EquipmentType type) {
    _equipmentType = type;
    // Reads _equipmentType, which therefore has to be set before.
    HighlightTab();

    const bool isWorn = type != EquipmentType::Bracelet;
    _focusedUIAnchor->SetShown(isWorn);
    _armoryScrollCtrl->SetShown(isWorn);
    _sortingButton->SetShown(isWorn);
    _braceletUICtrl->SetOnOffBraceletUI(!isWorn, true);
    if (!isWorn) {
        // Pieces may have been found since the screen was closed on this tab.
        SetEquipmentNewNotiUI();
        return;
    }

    Localize(*_sortingTypeText[kMainStatKey],
             type == EquipmentType::Weapon ? "BLACKSMITH_SORT_ATTACK" : "BLACKSMITH_SORT_HP");
    // Comes before the sorting, which works on the pieces of the type set here.
    _armoryScrollCtrl->SetScrollEquipmentType(type);
    // SortingButtonEvent steps forward before it sorts, so -1 becomes key 0 and each tab opens in
    // the order of the indices. The call also gives the newly filled slots their places.
    _sortingIndex = -1;
    SortingButtonEvent();
    SetFocusedUI();
}

void BlacksmithUIController::HighlightTab() const {
    for (int tab = 0; tab < kTabCount; ++tab) {
        const bool isChosen = tab == Index(_equipmentType);
        const Color tint = isChosen ? kWhite : kGrey;
        _equipmentUIImage[tab]->node().Get<SpriteChangeController>().SetSprite(isChosen ? 1 : 0);
        _equipmentUIImage[tab]->FadeColor(tint, kTabFadeSeconds);
        _equipmentTabNameText[tab]->FadeColor(tint, kTabFadeSeconds);
    }
}

void BlacksmithUIController::SortingButtonEvent() {
    // Each press takes the next key and wraps round after the last; with three keys, 0, 1, 2 and 0
    // again.
    _sortingIndex = (_sortingIndex + 1) % kSortKeyCount;
    for (int key = 0; key < kSortKeyCount; ++key) {
        _sortingTypeText[key]->FadeColor(key == _sortingIndex ? kChosenKeyTint : kOtherKeyTint, kSortFadeSeconds);
    }
    // Copies a local position, so the marker and the labels must share the same parent space.
    _selectedImage->node().SetLocalPosition(_sortingTypeText[_sortingIndex]->node().localPosition());

    using SortingType = ArmoryScrollViewController::SortingType;
    // The same choice as for the label in SetEquipmentTabUI: attack for weapons, health for the
    // rest. The two must change together.
    const SortingType byMainStat = _equipmentType == EquipmentType::Weapon ? SortingType::Attack : SortingType::Health;
    _armoryScrollCtrl->Sorting(std::array{SortingType::Index, byMainStat, SortingType::Rarity}[_sortingIndex]);
}

void BlacksmithUIController::SetFocus(int index) {
    // Stored under the current tab's type, since the strip reports only an index.
    _focusedIndex.at(Index(_equipmentType)) = index;
    SetFocusedUI();
}

void BlacksmithUIController::EquipButtonEvent() {
    PlaySound("Equip");
    const EquipmentPiece piece = FocusedPiece();
    // Must come before the new index is stored, while Worn still gives the old piece. With piece 2
    // worn and 5 in focus the mark moves from 2 to 5; afterwards both would be 5 and slot 2 would
    // keep its mark.
    _armoryScrollCtrl->SetEquipIcon(EquipmentPiece::Worn(piece.type).index, piece.index);
    GameDataManager::SetEquipmentIndex(piece.type, piece.index);
    // Costume and parameters are updated after the store, so that they take in the new piece.
    _playerCtrl->node().Get<PlayerCostumeController>().SetPlayerCostume();
    _playerCtrl->node().Get<PlayerParameterController>().RefreshParameter();
    // The piece in focus is now the worn one, so its display is drawn again.
    SetFocusedUI();
}

void BlacksmithUIController::SetEquipmentNewNotiUI() const {
    for (const EquipmentType type : kWornEquipmentTypes) {
        const int count = CountNewPieces(type);
        // At zero the badge is hidden, though its text is still set.
        _newNotiImage[Index(type)]->SetShown(count > 0);
        _newNotiCountText[Index(type)]->SetText(std::to_string(count));
    }
}

void BlacksmithUIController::BackButtonEvent() {
    // Leaves by way of the hub's tab state instead of hiding itself.
    _gameUICtrl->SetBottomTabState(GameUIController::kMainView);
}

}  // namespace ostrela
