/*
 * Writes a chest's name and the range of what it may hold into a row of labels. ShowChestContents
 * finds the labels by their child names and hands them to ChestContentsLine, which fills them and
 * then lines them up.
 */
#include "core/ui/chest_contents_line.h"

#include <array>

#include <fmt/core.h>

#include "core/constants.h"
#include "core/equipment/chest_draw.h"
#include "core/text/localization_manager.h"
#include "core/ui/ui_helper.h"
#include "platform/base/enum_names.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

// Indexed by ChestType, so the order must match that enum.
constexpr std::array kChestNameIds{"MARKET_CHEST_SMALL", "MARKET_CHEST_LARGE", "MARKET_CHEST_GREAT",
                                   "MARKET_CHEST_EPIC"};
constexpr float kGap = 10;

void ShowRarity(Text& label, Rarity rarity) {
    SetInLocalFont(label, fmt::format("[{}]", Localized(Constants::_rarityStringKey[Index(rarity)])));
    label.SetColor(Constants::_rarityColor[Index(rarity)]);
}

// Gold borrows the colour of the Unique rarity. The label's font is left as it is, unlike in
// ShowRarity.
void ShowGold(Text& label, std::string_view amount) {
    label.SetText(amount);
    label.SetColor(Constants::_rarityColor[Index(Rarity::Unique)]);
}

}  // namespace

std::string ChestName(ChestType chest) {
    return Localized(kChestNameIds[Index(chest)]);
}

void ChestContentsLine::Show(ChestType chest) const {
    chanceForText.SetText("-" + Localized("MARKET_CONTENTS_LARGE"));
    // A Small chest shows an amount of gold at both ends; the other kinds run from their lowest
    // rarity up to Legendary.
    if (chest == ChestType::Small) {
        ShowGold(bottomRarityText, "500");
        ShowGold(topRarityText, "1800");
    } else {
        ShowRarity(bottomRarityText, LowestRarityIn(chest));
        ShowRarity(topRarityText, Rarity::Legendary);
    }
    // Placement comes after all the texts are set and goes from left to right, since each label is
    // placed by the one before it.
    UIHelper::PlaceAfter(bottomRarityText, chanceForText, kGap);
    UIHelper::PlaceAfter(swungDashText, bottomRarityText, kGap);
    UIHelper::PlaceAfter(topRarityText, swungDashText, kGap);
}

void ShowChestContents(Node& line, ChestType chest, int count) {
    // Three epic chests read as the localised name followed by "x3".
    SetInLocalFont(line.Get<Text>("ChestText"), fmt::format("{} x{}", ChestName(chest), count));
    const ChestContentsLine contents{line.Get<Text>("ChanceForText"), line.Get<Text>("BottomRarityText"),
                                     line.Get<Text>("SwungDashText"), line.Get<Text>("TopRarityText")};
    contents.Show(chest);
}

}  // namespace ostrela
