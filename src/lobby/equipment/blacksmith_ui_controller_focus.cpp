/*
 * Redraws the equipment screen around the piece in focus. SetFocusedUI drives it: it builds the
 * piece from the open tab and that tab's stored index, clears its new mark, sets the equip button,
 * and hands the same piece to the four Show methods, so that stage, title, statistics and
 * comparison agree. The comparison is laid out from the main statistic's text, so ShowStatistics
 * has to run before ShowComparison. Throughout, a level of 0 means that the piece is not owned.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "core/constants.h"
#include "core/data/game_data_manager.h"
#include "core/equipment/equipment_info_manager.h"
#include "core/text/localization_manager.h"
#include "core/text/number_text.h"
#include "core/ui/sprite_change_controller.h"
#include "core/ui/ui_helper.h"
#include "gameplay/world/background_manager.h"
#include "lobby/equipment/armory_scroll_view_controller.h"
#include "lobby/equipment/blacksmith_ui_controller.h"
#include "lobby/hub/game_ui_controller.h"
#include "platform/base/enum_names.h"
#include "platform/render/lighting.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

constexpr float kOwnedLight = 1.5f;
constexpr float kLockedLight = 0.5f;
constexpr Color kBetterColor{66.0f / 255, 1, 2.0f / 255, 1};
constexpr Color kWorseColor{196.0f / 255, 32.0f / 255, 32.0f / 255, 1};
constexpr float kCompareTextGap = 15;
constexpr float kCompareImageGap = 14;

// The statistic depends on the type, so two results compare fairly only for pieces of one type,
// such as the focused and the worn.
float MainStat(EquipmentPiece piece) {
    return piece.Stat(MainStatOf(piece.type), piece.Level());
}

// As in "Life Drain 2.5%".
std::vector<std::string> ExtraStatLines(EquipmentPiece piece) {
    std::vector<std::string> lines;
    // Both ends are included, and the lines come out in the order of the enum. The same index
    // picks the name, so _statStringKey must follow that order too.
    for (int index = Index(StatType::Fatality); index <= Index(StatType::AdditionalAttack); ++index) {
        const auto stat = static_cast<StatType>(index);
        const float value = piece.Stat(stat, piece.Level());
        // A value of zero or less earns no line, so the result may be empty.
        if (value <= 0) continue;
        lines.push_back(fmt::format("{} {}{}", Localized(Constants::_statStringKey[index]), NumberText(value),
                                    IsPercentageStat(stat) ? "%" : ""));
    }
    return lines;
}

}  // namespace

EquipmentPiece BlacksmithUIController::FocusedPiece() const {
    // With at(), a type outside the four worn ones throws instead of reading past the array.
    return {_equipmentType, _focusedIndex.at(Index(_equipmentType))};
}

void BlacksmithUIController::SetFocusedUI() {
    const EquipmentPiece piece = FocusedPiece();
    // Cleared before the two notices are refreshed, so that they can already leave this piece out.
    GameDataManager::SetIsNewEquipment(piece.type, piece.index, false);
    SetEquipmentNewNotiUI();
    _gameUICtrl->SetArmoryNewNotiUI();

    const bool isWorn = piece == EquipmentPiece::Worn(piece.type);
    // Both a worn piece and one at level 0 disable the button, but the label tells only worn from
    // not worn: a locked piece still reads BLACKSMITH_EQUIP.
    _equipButton->SetInteractable(!isWorn && piece.Level() > 0);
    Localize(*_equipButtonText, isWorn ? "BLACKSMITH_EQUIPED" : "BLACKSMITH_EQUIP");

    ShowOnStage(piece);
    ShowTitle(piece);
    ShowStatistics(piece);
    ShowComparison(piece);
    _armoryScrollCtrl->SetFocus(piece.index);
}

void BlacksmithUIController::ShowOnStage(EquipmentPiece piece) const {
    const bool isOwned = piece.Level() > 0;
    BackgroundManager::_sharedInstance->_marketLight->_intensity = isOwned ? kOwnedLight : kLockedLight;
    _lockedImage->SetShown(!isOwned);
    ShowPiecePreview(_focusedObj, piece, PiecePlace::OnFloor);

    const std::string_view rarity = EnumName(piece.GetRarity());
    // Each rarity's effect is set, not just the matching one, so that the effect of the piece
    // shown before goes out. The anchor needs a child called "fx_" plus the enum name for each
    // rarity.
    for (const std::string_view name : kEnumNames<Rarity>) {
        _equipmentEffectAnchor->Child(fmt::format("fx_{}", name)).SetShown(name == rarity);
    }
    _equipmentEffectAnchor->Child("ShaftEffect").SetShown(piece.GetRarity() == Rarity::Legendary);
}

void BlacksmithUIController::ShowTitle(EquipmentPiece piece) const {
    ShowPieceIcon(_equipmentShortcutImage->node().parent()->Get<Image>(), *_equipmentShortcutImage, piece);
    // The first helm's name needs no word for its type.
    const bool isFirstHelm = piece == EquipmentPiece{EquipmentType::Helm, 0};
    SetInLocalFont(*_equipmentNameText, isFirstHelm ? piece.ShortName() : piece.DisplayName());

    const int rarity = Index(piece.GetRarity());
    SetInLocalFont(*_focusedRarityText, fmt::format("[{}]", Localized(Constants::_rarityStringKey[rarity])));
    _focusedRarityText->SetColor(Constants::_rarityColor[rarity]);
    SetInLocalFont(*_focusedLevelText, fmt::format("{} {}", Localized("BLACKSMITH_LV"), piece.Level()));
}

void BlacksmithUIController::ShowStatistics(EquipmentPiece piece) const {
    Localize(*_mainStatTypeText, Constants::_statStringKey[Index(MainStatOf(piece.type))]);
    _focusedStatText[0]->SetText(NumberText(MainStat(piece)));

    const std::vector<std::string> lines = ExtraStatLines(piece);
    // Text 0 holds the main statistic, so extra line n goes into text n + 1. With three texts
    // there is room for two extras: if one is found, text 1 shows it and text 2 is hidden, and a
    // third would be left out.
    for (size_t line = 0; line + 1 < _focusedStatText.size(); ++line) {
        Text& text = *_focusedStatText[line + 1];
        text.SetShown(line < lines.size());
        if (line < lines.size()) SetInLocalFont(text, lines[line]);
    }
}

void BlacksmithUIController::ShowComparison(EquipmentPiece piece) const {
    // Each value is cut to a whole number before the subtraction. So 12.9 against 12.1 gives 0 and
    // hides the comparison, while 13.0 against 12.9 gives 1. The worn piece compared with itself
    // gives 0.
    const int gain = static_cast<int>(MainStat(piece)) - static_cast<int>(MainStat(EquipmentPiece::Worn(piece.type)));
    _compareText->SetShown(gain != 0);
    _compareText->SetText(std::to_string(std::abs(gain)));
    _compareText->SetColor(gain > 0 ? kBetterColor : kWorseColor);
    UIHelper::PlaceAfter(*_compareText, *_focusedStatText[0], kCompareTextGap);

    _compareStateImage->SetShown(gain != 0);
    _compareStateImage->node().Get<SpriteChangeController>().SetSprite(gain > 0 ? 0 : 1);
    // This needs the text and position set above: with the text at x 100 and 40 wide, the image
    // goes to 100 + 40 + 14 = 154.
    _compareStateImage->rect().SetAnchoredX(_compareText->rect().anchoredPosition().x + _compareText->preferredWidth() +
                                            kCompareImageGap);
}

}  // namespace ostrela
