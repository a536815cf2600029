#pragma once

#include "core/equipment/equipment_piece.h"

namespace ostrela {

// The least that a chest of equipment holds: Normal in a Large one, Uncommon in a Great one, Magic in an Epic one.
Rarity LowestRarityIn(ChestType chest);

// Draws one of the pieces that the chest may hold, each weighted by its GetChance at its stored level, and gives it to
// the player: its level rises by one and it is marked as new. If no piece has a weight, the answer is the first weapon
// and nothing is given.
EquipmentPiece GetEquipmentFromChest(ChestType chest);

// The chest shop and the result screen sell a Large chest at one price.
bool CanAffordLargeChest();
void PayForLargeChest();

}  // namespace ostrela
