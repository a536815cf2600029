/*
 * Fills the card that accompanies a revealed piece. SetEquipmentInfo applies the rarity's look,
 * the name and the preview, then works out the level before this copy and writes the level row.
 * ShowStats fills the rows below from the stats at that level and the next, and shortens the card
 * to the rows used. Both write through ShowRow, which also brings back a row that an earlier card
 * hid.
 */
#include <fmt/core.h>

#include "core/constants.h"
#include "core/equipment/equipment_info_manager.h"
#include "core/text/localization_manager.h"
#include "core/text/number_text.h"
#include "core/ui/sprite_change_controller.h"
#include "lobby/shop/open_chest_ui_controller.h"
#include "platform/base/enum_names.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

constexpr int kLevelRow = 0;
constexpr int kMainStatRow = 1;
constexpr Vec2 kFullCard{570, 500};
constexpr float kRowHeight = 56;
constexpr float kGapBeforeArrow = 15;
constexpr float kGapAfterArrow = 5;
// The rarities' own colours are too deep to pass for light.
constexpr float kAuraPaleness = 0.25f;

std::string LevelText(int level) {
    return fmt::format("LV {}", level);
}

std::string BonusText(StatType stat, float value) {
    return fmt::format("+{}{}", NumberText(value), IsPercentageStat(stat) ? "%" : "");
}

std::string StatName(StatType stat) {
    return Localized(Constants::_statStringKey[Index(stat)]);
}

}  // namespace

// The piece's stored level already counts every copy found, so the card works back to the step that this copy made.
void OpenChestUIController::SetEquipmentInfo(EquipmentPiece piece, int unshownLevels) {
    const int rarity = Index(piece.GetRarity());
    _ribbonImage->node().Get<SpriteChangeController>().SetSprite(rarity, true);
    _slotImage->node().Get<SpriteChangeController>().SetSprite(rarity);
    const Color aura = Lerp(Constants::_rarityColor[rarity], kWhite, kAuraPaleness);
    // The tint changes, but each image keeps its own alpha.
    for (const Ref<Image>& image : _auraImage) image->SetColor(aura.WithAlpha(image->color().a));
    Localize(*_rarityText, Constants::_rarityStringKey[rarity]);
    SetInLocalFont(*_gachaNameText, piece.DisplayName());
    _gachaShortcutImage->SetSprite(piece.IconPath());
    ShowPiecePreview(_equipmentObj, piece, PiecePlace::Centred);

    // A piece stored at level 5 with 2 levels unshown gives 3, so the card reads LV 3 with an
    // arrow to LV 4. Zero or less means a first copy, which reads LV 1 without an arrow.
    const int levelBefore = piece.Level() - unshownLevels;
    const bool isFirstCopy = levelBefore <= 0;
    _statNameText[kLevelRow]->SetShown(isFirstCopy);
    ShowRow(kLevelRow, LevelText(isFirstCopy ? 1 : levelBefore), isFirstCopy ? "" : LevelText(levelBefore + 1));
    ShowStats(piece, isFirstCopy ? 0 : levelBefore);
}

// The main row takes its name from the piece's type but its number from the first stat in enum
// order that gets a row, so the main stat has to come before the piece's other stats in StatType.
void OpenChestUIController::ShowStats(EquipmentPiece piece, int levelBefore) {
    SetInLocalFont(*_statNameText[kMainStatRow], StatName(MainStatOf(piece.type)));
    int row = kMainStatRow;
    for (int index = 0; index <= Index(StatType::AdditionalAttack) && row < kCardRowCount; ++index) {
        const auto stat = static_cast<StatType>(index);
        const float value = piece.Stat(stat, levelBefore);
        const float next = piece.Stat(stat, levelBefore + 1);
        const bool grows = next > value;
        // A stat that is zero now but rises at the next level still gets a row.
        if (value <= 0 && !grows) continue;
        if (row == kMainStatRow) {
            ShowRow(row++, NumberText(value), grows ? NumberText(next) : "");
        } else {
            ShowRow(row++, StatName(stat) + " " + BonusText(stat, value), grows ? BonusText(stat, next) : "");
        }
    }
    // With three of the four rows used, the height is 500 - 56 = 444.
    _gachaEquipmentInfoUI->Get<Rect>().SetSize(kFullCard -
                                               Vec2(0, kRowHeight * static_cast<float>(kCardRowCount - row)));
    for (; row < kCardRowCount; ++row) _statText[row]->node().parent()->SetShown(false);
}

void OpenChestUIController::ShowRow(int row, std::string_view value, std::string_view next) {
    Text& valueText = *_statText[row];
    Image& arrow = *_arrowImage[row];
    valueText.node().parent()->SetShown(true);
    SetInLocalFont(valueText, value);
    arrow.SetShown(!next.empty());
    // The arrow's place depends on the width of the text just set, and the next value's place on
    // the arrow, so these steps must keep their order.
    arrow.rect().SetAnchoredX(valueText.rect().anchoredPosition().x + valueText.preferredWidth() + kGapBeforeArrow);
    _nextStatText[row]->SetText(next);
    _nextStatText[row]->rect().SetAnchoredX(arrow.rect().anchoredPosition().x + arrow.rect().size().x + kGapAfterArrow);
}

}  // namespace ostrela
