/*
 * Flattens the weapon and armour tables into one map of texts and answers questions about a piece
 * from it. The three armour types share one table, where a letter before the index tells their
 * pieces apart. Questions go through Entry, which loads whatever is not loaded yet, so calling the
 * load methods beforehand only brings that work forward. Numbers stay text until they are asked
 * for, so a malformed one raises its Fault at the question and not at the load.
 */
#include "core/equipment/equipment_info_manager.h"

#include <algorithm>
#include <array>

#include "core/constants.h"
#include "platform/base/enum_names.h"
#include "platform/base/fault.h"
#include "platform/base/text.h"
#include "platform/scene/resources.h"
#include "platform/scene/xml.h"

namespace ostrela {
namespace {

// By StatType and by Rarity, as the tables spell them.
constexpr std::array<std::string_view, 10> kStatStems{"HP",          "ATTACK",  "FATAL",  "LIFEDRAIN",  "HP_REGEN",
                                                      "GOLD_CHANCE", "ADD_EXP", "ADD_HP", "ADD_ATTACK", "GET_CHANCE"};
constexpr std::array<std::string_view, 5> kRarityWords{"NORMAL", "UNCOMMON", "MAGIC", "UNIQUE", "LEGENDARY"};

constexpr std::string_view kWeaponTable = "EquipmentXML/weapon";
constexpr std::string_view kArmorTable = "EquipmentXML/armor";

constexpr int kLastStatLevel = 10;
constexpr int kLastChanceLevel = 11;
constexpr float kMainStatPerExtraLevel = 10;

// An XML name can't begin with a digit, so the index ends where the name starts, and pieces 1 and
// 11 never share a key.
std::string EntryKey(EquipmentType type, int index, std::string_view name) {
    return fmt::format("{}{}{}", EnumName(type), index, name);
}

}  // namespace

EquipmentInfoManager& EquipmentInfoManager::GetSharedInstance() {
    return KeptInstance(_sharedInstance);
}

void EquipmentInfoManager::LoadWeaponFileFromAsset() {
    // Without this check a second load would find its entries already in the map and fail as if
    // the table held them twice.
    if (_isWeaponLoad) return;
    EnterPieces(ReadXml(kWeaponTable, "Weapon"), EquipmentType::Weapon, 'W');
    _isWeaponLoad = true;
}

void EquipmentInfoManager::LoadArmorFileFromAsset() {
    if (_isArmorLoad) return;
    const Element table = ReadXml(kArmorTable, "Armor");
    EnterPieces(table, EquipmentType::Helm, 'H');
    EnterPieces(table, EquipmentType::UpperArmor, 'A');
    EnterPieces(table, EquipmentType::LowerArmor, 'B');
    _isArmorLoad = true;
}

std::string EquipmentInfoManager::LoadWeaponFile() {
    return Resources::ReadFile(fmt::format("{}.xml", kWeaponTable));
}

std::string EquipmentInfoManager::LoadArmorFile() {
    return Resources::ReadFile(fmt::format("{}.xml", kArmorTable));
}

void EquipmentInfoManager::EnterPieces(const Element& table, EquipmentType type, char letter) {
    // The count in Constants, not the table, decides which pieces are read: an element with a
    // higher index is passed over.
    for (int index = 0; index < Constants::_equipmentCount[Index(type)]; ++index) {
        for (const Element& value : table.Child(fmt::format("{}{}", letter, index)).children) {
            if (!_equipmentDataDictionary.emplace(EntryKey(type, index, value.name), value.text).second) {
                value.source.Fail(fmt::format("the piece has {} twice", value.name));
            }
        }
    }
}

const std::string& EquipmentInfoManager::Entry(EquipmentType type, int index, std::string_view name) {
    LoadWeaponFileFromAsset();
    LoadArmorFileFromAsset();
    const std::string key = EntryKey(type, index, name);
    const auto found = _equipmentDataDictionary.find(key);
    if (found == _equipmentDataDictionary.end()) throw Fault("the equipment tables have no {}", key);
    // The reference stays good while the map grows, because a std::map never moves its entries.
    return found->second;
}

float EquipmentInfoManager::GetEquipmentInfo(EquipmentType equipmentType, int equipmentIndex, int equipmentLevel,
                                             StatType statType) {
    // The tables count levels from 0, so level 1 reads the suffix _0. GetChance has one level more
    // than the others and ends at _10, where they end at _9.
    const int lastLevel = statType == StatType::GetChance ? kLastChanceLevel : kLastStatLevel;
    const std::string name =
        fmt::format("{}_{}", kStatStems.at(Index(statType)), std::clamp(equipmentLevel, 1, lastLevel) - 1);
    const auto value = ParseNumber<float>(Entry(equipmentType, equipmentIndex, name));
    if (!value)
        throw Fault("{} in the equipment tables is not a number", EntryKey(equipmentType, equipmentIndex, name));

    // A weapon's Attack at level 13 reads ATTACK_9 and adds (13 - 10) * 10 = 30. Its other
    // statistics stay at their last entry.
    if (statType != MainStatOf(equipmentType) || equipmentLevel <= lastLevel) return *value;
    return *value + static_cast<float>(equipmentLevel - lastLevel) * kMainStatPerExtraLevel;
}

const std::string& EquipmentInfoManager::GetEquipmentNameKey(EquipmentType equipmentType, int equipmentIndex) {
    return Entry(equipmentType, equipmentIndex, "NAME");
}

Rarity EquipmentInfoManager::GetEquipmentRarity(EquipmentType equipmentType, int equipmentIndex) {
    // The word's position becomes the Rarity, so kRarityWords must keep the order of the enum. A
    // word that is not among them reads as Normal, while a piece with no RARITY entry is a Fault.
    const auto word = std::ranges::find(kRarityWords, Entry(equipmentType, equipmentIndex, "RARITY"));
    return word == kRarityWords.end() ? Rarity::Normal : static_cast<Rarity>(word - kRarityWords.begin());
}

}  // namespace ostrela
