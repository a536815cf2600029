/*
 * Reads, writes and adds to stored player values by id, with the id deciding the type and the
 * default. KindOf sorts the ids into kinds, and the three generic operations branch on that kind
 * alone; an id outside them is logged and changes nothing. The equipment operations instead derive
 * their id from the weapon's through IdFor, so they rely on the order of GameDataID. Each call
 * goes straight to the store, and no state is held here.
 */
#include "core/data/game_data_manager.h"

#include <optional>

#include "core/constants.h"
#include "core/data/progress_limits.h"
#include "core/data/stored_value.h"
#include "core/data/timer.h"
#include "platform/base/log.h"

namespace ostrela {
namespace {

using namespace stored_value;

// Experience is 64-bit but is stored as two ints: 4294967301 is high 1 and low 5.
constexpr std::string_view kExpLowKey = "PlayerExp_lowBits";
constexpr std::string_view kExpHighKey = "PlayerExp_highBits";

// How the generic operations treat an id.
enum class Kind { Timer, Count, WornPiece, Experience, Rejected };

// An id that is not listed falls to Rejected, so a new id has to be added here before the generic
// operations accept it.
Kind KindOf(GameDataID id) {
    switch (id) {
        using enum GameDataID;
        case FreeGoldRechargeTime:
        case FreeChestRechargeTime: return Kind::Timer;
        case FreeChestGetCount:
        case WaypointDistance:
        case WaypointPos:
        case WaypointLevel:
        case Gold:
        case HealthPoint:
        case AttackPoint:
        case FatalityPoint: return Kind::Count;
        case WeaponIndex:
        case HelmIndex:
        case UpperArmorIndex:
        case LowerArmorIndex: return Kind::WornPiece;
        case PlayerExp: return Kind::Experience;
        default: return Kind::Rejected;
    }
}

void ReportWrongId() {
    Log::Error("Wrong Data Id");
}

// The ids of one value for the four worn types follow each other, beginning with the weapon's.
std::optional<GameDataID> IdFor(EquipmentType type, GameDataID weaponId) {
    // The bracelet has no stored ids. Its offset of 4 would run into the next group, turning
    // WeaponLevel into IsWeaponNew.
    if (type < EquipmentType::Weapon || type > EquipmentType::LowerArmor) {
        ReportWrongId();
        return std::nullopt;
    }
    // UpperArmor is 2, so WeaponLevel becomes UpperArmorLevel, two members further on.
    return static_cast<GameDataID>(Index(weaponId) + Index(type));
}

int GetWornIndex(GameDataID id) {
    // The distance from WeaponIndex picks the type's piece count, 1 for HelmIndex, and the stored
    // index is checked against that count.
    return GetIndex(Key(id), Constants::_equipmentCount[Index(id) - Index(GameDataID::WeaponIndex)]);
}

uint64_t GetExperience() {
    const uint64_t high = static_cast<uint32_t>(Store().GetInt(kExpHighKey));
    // The low half passes through uint32_t because a negative int would otherwise be sign-extended
    // and fill the high half with ones.
    return high << 32 | static_cast<uint32_t>(Store().GetInt(kExpLowKey));
}

void SetExperience(uint64_t bits) {
    // The halves only mean something as a pair. Going from 4294967295 to 4294967296 with just the
    // low half written would read as 0.
    Store().WriteTogether([bits] {
        Store().SetInt(kExpLowKey, static_cast<int>(bits));
        Store().SetInt(kExpHighKey, static_cast<int>(bits >> 32));
    });
}

void AddTo(std::string_view key, int amount) {
    Store().SetInt(key, CountPlus(Store().GetInt(key), amount));
}

}  // namespace

// The kind fixes which alternative is returned. A rejected id gives the empty one, on which
// GetInt, GetText and GetPlayerExp throw std::bad_variant_access.
GameDataManager::Value GameDataManager::GetGameData(GameDataID dataId) {
    switch (KindOf(dataId)) {
        case Kind::Timer: return Store().GetText(Key(dataId), kTimerRunOut);
        case Kind::Count:
            return Store().GetInt(Key(dataId), dataId == GameDataID::WaypointDistance ? kFirstWaypointDistance : 0);
        case Kind::WornPiece: return GetWornIndex(dataId);
        case Kind::Experience: return static_cast<int64_t>(GetExperience());
        case Kind::Rejected: break;
    }
    ReportWrongId();
    return {};
}

// The value must hold the alternative that the id's kind uses, or std::get throws; a plain int is
// not accepted for PlayerExp. A worn index is stored unchecked, since the range is applied on
// reading.
void GameDataManager::SetGameData(GameDataID dataId, const Value& value) {
    switch (KindOf(dataId)) {
        case Kind::Timer: return Store().SetText(Key(dataId), std::get<std::string>(value));
        case Kind::Count:
        case Kind::WornPiece: return Store().SetInt(Key(dataId), std::get<int>(value));
        case Kind::Experience: return SetExperience(static_cast<uint64_t>(std::get<int64_t>(value)));
        case Kind::Rejected: break;
    }
    const std::string name(Key(dataId));
    Log::Error("Wrong Data Id : {}", name.empty() ? std::to_string(Index(dataId)) : name);
}

void GameDataManager::AddGameData(GameDataID dataId, const Value& value) {
    switch (KindOf(dataId)) {
        case Kind::Count: return AddTo(Key(dataId), std::get<int>(value));
        // The sum is unsigned, so a negative amount still subtracts: 100 plus -30 gives 70. Unlike
        // a count, it wraps at the ends of the type.
        case Kind::Experience: return SetExperience(GetExperience() + static_cast<uint64_t>(std::get<int64_t>(value)));
        default: return ReportWrongId();
    }
}

int GameDataManager::GetAchievementCount(AchievementID id) {
    // The member's name is the whole key, so renaming an AchievementID would lose its count.
    return Store().GetInt(EnumName(id));
}

void GameDataManager::SetAchievementCount(AchievementID id, int count) {
    Store().SetInt(EnumName(id), count);
}

void GameDataManager::AddAchievementCount(AchievementID id, int amount) {
    AddTo(EnumName(id), amount);
}

// Each piece has its own key, made of the type's level id and the index. A type without pieces is
// logged and reads as level 0.
int GameDataManager::GetEquipmentLevel(EquipmentType equipmentType, int index) {
    const auto id = IdFor(equipmentType, GameDataID::WeaponLevel);
    // The first piece of each type is owned from the start.
    return id ? Store().GetInt(Key(*id, index), index == 0 ? 1 : 0) : 0;
}

void GameDataManager::SetEquipmentLevel(EquipmentType equipmentType, int index, int level) {
    // For a type without pieces nothing is written; IdFor has already logged it.
    if (const auto id = IdFor(equipmentType, GameDataID::WeaponLevel)) Store().SetInt(Key(*id, index), level);
}

int GameDataManager::GetEquipmentIndex(EquipmentType equipmentType) {
    const auto id = IdFor(equipmentType, GameDataID::WeaponIndex);
    return id ? GetWornIndex(*id) : 0;
}

void GameDataManager::SetEquipmentIndex(EquipmentType equipmentType, int index) {
    if (const auto id = IdFor(equipmentType, GameDataID::WeaponIndex)) Store().SetInt(Key(*id), index);
}

bool GameDataManager::GetIsNewEquipment(EquipmentType equipmentType, int index) {
    const auto id = IdFor(equipmentType, GameDataID::IsWeaponNew);
    // The id is tested first, so an empty one is not dereferenced and the answer is false.
    return id && GetFlag(Key(*id, index));
}

void GameDataManager::SetIsNewEquipment(EquipmentType equipmentType, int index, bool isNew) {
    if (const auto id = IdFor(equipmentType, GameDataID::IsWeaponNew)) SetFlag(Key(*id, index), isNew);
}

}  // namespace ostrela
