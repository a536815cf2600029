#pragma once

#include <string>
#include <vector>

#include "core/data/game_types.h"

namespace ostrela {

// One piece of equipment, and the short ways to what the catalogue, the store and the art say about it.
struct EquipmentPiece {
    EquipmentType type = EquipmentType::Weapon;
    int index = 0;

    static EquipmentPiece Worn(EquipmentType type);
    // The weapons, helms, upper and lower armours, each in the order of their indices.
    static std::vector<EquipmentPiece> All();

    // 0 while the player does not own it.
    int Level() const;
    bool IsNew() const;
    Rarity GetRarity() const;
    float Stat(StatType stat, int level) const;

    // Localised. An armour piece's name is followed by the word for its type, except in ShortName.
    std::string DisplayName() const;
    std::string ShortName() const;
    // Resource paths.
    std::string IconPath() const;
    std::string TexturePath() const;
    // Which of the hero's meshes of its type shows it.
    int RendererIndex() const;

    bool operator==(const EquipmentPiece&) const = default;
};

// A piece is new from being found until it has been looked at.
int CountNewPieces(EquipmentType type);
bool IsAnyPieceNew();

// Whether a statistic is shown with a per cent sign.
bool IsPercentageStat(StatType stat);

}  // namespace ostrela
