/*
 * Answers questions about a piece by passing its type and index on: level and newness come from
 * the stored game, statistics, rarity and name from the catalogue, and the art from the table
 * below. A piece carries no state besides those two numbers, so a copy held for a while still
 * gives the current level, and two pieces are equal when they name the same item.
 */
#include "core/equipment/equipment_piece.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "core/constants.h"
#include "core/data/game_data_manager.h"
#include "core/equipment/equipment_info_manager.h"
#include "core/text/localization_manager.h"
#include "platform/base/enum_names.h"

namespace ostrela {
namespace {

// What the pieces of one worn type share. The paths are completed by a number.
struct TypeLook {
    std::string_view iconPath;
    std::string_view texturePath;
    std::string_view wordId;
    std::span<const int> rendererIndices;
};

// Looked up by the type's index, so the rows must follow the order of EquipmentType. A type beyond
// the last row throws in LookOf.
constexpr std::array<TypeLook, 4> kLooks{{
    {"UI/weapon/ico_w{}_0", "Texture/WeaponTexture{}_0", "", Constants::_weaponRendererIndex},
    {"UI/weapon/ico_h_{}", "Texture/HelmTexture{}", "ITEM_HELM", Constants::_helmRendererIndex},
    {"UI/weapon/ico_a_{}", "Texture/ArmorTexture{}", "ITEM_BODY", Constants::_upperArmorRendererIndex},
    {"UI/weapon/ico_b_{}", "Texture/BootsTexture{}", "ITEM_BOOTS", Constants::_lowerArmorRendererIndex},
}};

const TypeLook& LookOf(EquipmentType type) {
    return kLooks.at(Index(type));
}

}  // namespace

EquipmentPiece EquipmentPiece::Worn(EquipmentType type) {
    return {type, GameDataManager::GetEquipmentIndex(type)};
}

std::vector<EquipmentPiece> EquipmentPiece::All() {
    std::vector<EquipmentPiece> pieces;
    for (const EquipmentType type : kWornEquipmentTypes) {
        for (int index = 0; index < Constants::_equipmentCount[Index(type)]; ++index) pieces.push_back({type, index});
    }
    return pieces;
}

int EquipmentPiece::Level() const {
    return GameDataManager::GetEquipmentLevel(type, index);
}

bool EquipmentPiece::IsNew() const {
    return GameDataManager::GetIsNewEquipment(type, index);
}

Rarity EquipmentPiece::GetRarity() const {
    return EquipmentInfoManager::GetSharedInstance().GetEquipmentRarity(type, index);
}

float EquipmentPiece::Stat(StatType stat, int level) const {
    return EquipmentInfoManager::GetSharedInstance().GetEquipmentInfo(type, index, level, stat);
}

std::string EquipmentPiece::DisplayName() const {
    // A helm reads as its short name, a space and the localised ITEM_HELM. A weapon never asks for
    // its type's word.
    return type == EquipmentType::Weapon ? ShortName() : ShortName() + " " + Localized(LookOf(type).wordId);
}

std::string EquipmentPiece::ShortName() const {
    return Localized(EquipmentInfoManager::GetSharedInstance().GetEquipmentNameKey(type, index));
}

std::string EquipmentPiece::IconPath() const {
    // The pattern is picked from the table while running, so fmt can't check it when compiling and
    // needs it marked as runtime. Helm 3 gives UI/weapon/ico_h_3, weapon 3 gives
    // UI/weapon/ico_w3_0.
    return fmt::format(fmt::runtime(LookOf(type).iconPath), index);
}

std::string EquipmentPiece::TexturePath() const {
    // Every weapon has a mesh of its own, and its texture goes by that.
    return fmt::format(fmt::runtime(LookOf(type).texturePath), type == EquipmentType::Weapon ? RendererIndex() : index);
}

int EquipmentPiece::RendererIndex() const {
    // The span does not check its index, so each type's list must have an entry for every piece
    // that is asked about.
    return LookOf(type).rendererIndices[index];
}

int CountNewPieces(EquipmentType type) {
    const auto isNew = [type](const EquipmentPiece& piece) { return piece.type == type && piece.IsNew(); };
    return static_cast<int>(std::ranges::count_if(EquipmentPiece::All(), isNew));
}

bool IsAnyPieceNew() {
    // Stops at the first new piece, whatever its type, where CountNewPieces goes through them all.
    return std::ranges::any_of(EquipmentPiece::All(), &EquipmentPiece::IsNew);
}

bool IsPercentageStat(StatType stat) {
    using enum StatType;
    return stat == Fatality || stat == HpStolen || stat == GoldBoost || stat == XpBoost || stat == AdditionalAttack;
}

}  // namespace ostrela
