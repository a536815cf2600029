/*
 * Draws equipment from chests by weighted chance and charges gold for a Large chest. The draw adds
 * up the weights of the pieces, then walks the same list again to find where the drawn number
 * falls. Both walks must see the same weights, so the levels they depend on change only after a
 * piece is chosen.
 */
#include "core/equipment/chest_draw.h"

#include <algorithm>

#include "core/data/game_data_manager.h"
#include "platform/base/enum_names.h"
#include "platform/base/random.h"
#include "platform/storage/settings_store.h"

namespace ostrela {
namespace {

constexpr int kLargeChestPrice = 1000;

int WeightIn(ChestType chest, EquipmentPiece piece) {
    if (piece.GetRarity() < LowestRarityIn(chest)) return 0;
    return static_cast<int>(piece.Stat(StatType::GetChance, piece.Level()));
}

void Give(EquipmentPiece piece) {
    Store().WriteTogether([piece] {
        GameDataManager::SetIsNewEquipment(piece.type, piece.index, true);
        GameDataManager::SetEquipmentLevel(piece.type, piece.index, piece.Level() + 1);
    });
}

}  // namespace

Rarity LowestRarityIn(ChestType chest) {
    return static_cast<Rarity>(std::max(Index(chest) - Index(ChestType::Large), 0));
}

EquipmentPiece GetEquipmentFromChest(ChestType chest) {
    const std::vector<EquipmentPiece> pieces = EquipmentPiece::All();
    int total = 0;
    for (const EquipmentPiece piece : pieces) total += WeightIn(chest, piece);

    // With weights 3, 0 and 5, a draw of 3 falls to 0, stays at 0, then drops to -5 and takes the
    // third piece. A piece without weight can't turn the draw negative, so it is never taken.
    int draw = Random().Int(0, total);
    for (const EquipmentPiece piece : pieces) {
        draw -= WeightIn(chest, piece);
        if (draw >= 0) continue;
        Give(piece);
        return piece;
    }
    return {};
}

bool CanAffordLargeChest() {
    return GameDataManager::GetInt(GameDataID::Gold) >= kLargeChestPrice;
}

void PayForLargeChest() {
    GameDataManager::AddGameData(GameDataID::Gold, -kLargeChestPrice);
}

}  // namespace ostrela
