#pragma once

#include <string>

#include "core/data/game_types.h"

namespace ostrela {

class Node;
class Text;

// Localised, as in "Epic Chest".
std::string ChestName(ChestType chest);

// The line that says what a chest may hold, "- Holds [Magic] ~ [Legendary]", or the range of gold in a Small one. The
// texts have their pivots on the left; the first stays where it is and the others follow it.
struct ChestContentsLine {
    Text& chanceForText;
    Text& bottomRarityText;
    Text& swungDashText;
    Text& topRarityText;

    void Show(ChestType chest) const;
};

// Fills a shop's line for so many chests of a kind. Its children are "ChestText", "ChanceForText", "BottomRarityText",
// "SwungDashText" and "TopRarityText".
void ShowChestContents(Node& line, ChestType chest, int count);

}  // namespace ostrela
