#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/data/game_types.h"
#include "platform/scene/component.h"

namespace ostrela {

struct Element;

// The catalogue of equipment: each piece's name, rarity and statistics at every level. A table that has not been loaded
// is loaded by the first question. A missing or malformed entry is a Fault.
class EquipmentInfoManager : public Component {
public:
    using Rarity = ostrela::Rarity;

    static EquipmentInfoManager& GetSharedInstance();

    void LoadWeaponFileFromAsset();
    void LoadArmorFileFromAsset();
    // The tables' text as shipped.
    static std::string LoadWeaponFile();
    static std::string LoadArmorFile();

    // Level 0 reads like level 1. Past the table's last level a piece's main statistic grows on and the others stop.
    float GetEquipmentInfo(EquipmentType equipmentType, int equipmentIndex, int equipmentLevel, StatType statType);
    const std::string& GetEquipmentNameKey(EquipmentType equipmentType, int equipmentIndex);
    Rarity GetEquipmentRarity(EquipmentType equipmentType, int equipmentIndex);

private:
    void EnterPieces(const Element& table, EquipmentType type, char letter);
    const std::string& Entry(EquipmentType type, int index, std::string_view name);

    static inline Ref<EquipmentInfoManager> _sharedInstance;

    std::map<std::string, std::string> _equipmentDataDictionary;
    bool _isWeaponLoad = false;
    bool _isArmorLoad = false;
};

// Attack for a weapon, Health for everything else.
constexpr StatType MainStatOf(EquipmentType type) {
    return type == EquipmentType::Weapon ? StatType::Attack : StatType::Health;
}

}  // namespace ostrela
