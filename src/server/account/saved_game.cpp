#include "server/account/saved_game.h"

#include <algorithm>
#include <array>
#include <span>

#include <fmt/core.h>

#include "core/constants.h"
#include "core/data/game_data_manager.h"
#include "core/data/hero_level.h"
#include "core/data/progress_limits.h"
#include "core/data/quest_table.h"
#include "core/data/step_stone_rules.h"
#include "core/data/waypoint_rules.h"
#include "core/equipment/equipment_piece.h"
#include "platform/base/clock.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/storage/settings_store.h"

namespace ostrela {
namespace {

using Data = GameDataManager;
using Record = WebProtocol::ToClient::SaveV3;
using WebProtocol::Table;

// What this game could have stored itself. A member outside its range keeps the local value.
struct Range {
    int64_t lowest;
    int64_t highest;
};
// Adds stop at the limit of an int: gold, tickets, gems, free chests taken and the achievement counters.
constexpr Range kCount{0, kMostCount};
// Experience is pinned where the top level ends.
constexpr Range kExperience{0, Constants::_requiredExp[Constants::_levelLimit]};
// A year of play, at less than a tile a second.
constexpr Range kTile{0, kFarthestTile};
// The stretch to the next waypoint starts at its shortest and grows to its longest.
constexpr Range kWaypointStretch{kFirstWaypointDistance, kLongestWaypointDistance};
// As many waypoints as a year of tiles holds, each the shortest stretch beyond the one before.
constexpr Range kWaypointsReached{0, kMostWaypoints};
// A chest raises one piece by one level, and a year of play earns fewer chests than it clears tiles.
constexpr Range kPieceLevel{0, kFarthestTile};
// A timed quest's slot holds none, a cleared one or one of the kinds that are drawn.
constexpr Range kQuestKind{0, Index(QuestType::Haymaker)};
// A timed quest's goal.
constexpr Range kQuestGoal{0, kMostQuestGoal};
// A timed quest's clear count, which a run's gold may take past the goal.
constexpr Range kQuestProgress{0, kMostCount};
// The step-stone quest's target moves on by a stride whenever the hero reaches it, up to a stride past the longest
// stretch from the farthest waypoint.
constexpr Range kStepStoneTarget{Data::kFirstStepStoneTarget,
                                 kFarthestTile + kLongestWaypointDistance + Data::kStepStoneStride};

// A timer instant lies no further ahead than the timer's longest wait.
Range Instants(int longestWait) {
    return {0, static_cast<int64_t>(LocalNow()) + longestWait};
}

// The names below are the server's, misspellings included.

struct Count {
    const char* name;
    GameDataID id;
    std::optional<int> Record::*inRecord;
    Range range = {};
};

// The last waypoint reached: its tile, the stretch to the next and how many were reached. Each is held to its own
// range, and the three together to what honest play can have stored.
constexpr std::pair<Count, int Waypoint::*> kWaypointMembers[] = {
    {{"way_point", GameDataID::WaypointPos, &Record::way_point, kTile}, &Waypoint::tile},
    {{"next_way_point", GameDataID::WaypointDistance, &Record::next_way_point, kWaypointStretch}, &Waypoint::distance},
    {{"get_way_point", GameDataID::WaypointLevel, &Record::get_way_point, kWaypointsReached}, &Waypoint::level},
};

// Their range follows the level.
constexpr Count kStats[] = {
    {"health_point", GameDataID::HealthPoint, &Record::health_point},
    {"attack_point", GameDataID::AttackPoint, &Record::attack_point},
    {"fatality_point", GameDataID::FatalityPoint, &Record::fatality_point},
};

// By EquipmentType.
struct Slot {
    const char* name;
    char letter;
    std::string Record::*inRecord;
};
constexpr Slot kSlots[] = {{"weapon", 'W', &Record::weapon},
                           {"helmet", 'H', &Record::helmet},
                           {"armor", 'A', &Record::armor},
                           {"boots", 'B', &Record::boots}};

constexpr const char* kQuestNames[kQuestSlotCount] = {"quest_5m", "quest_2h", "quest_12h"};

// RiverOfFlame_Clear goes by two names; in a restore the later wins.
constexpr std::pair<const char*, AchievementID> kAchievements[] = {
    {"kill_goblin_cnt", AchievementID::KillGoblin},
    {"kill_prog_cnt", AchievementID::KillFrog},
    {"kill_skeleton_cnt", AchievementID::KillSkeleton},
    {"enter_boss_cnt", AchievementID::EnterBossStage},
    {"kill_minotaurs_cnt", AchievementID::KillMinos},
    {"get_str_cnt", AchievementID::GetPowerShrine},
    {"get_cri_cnt", AchievementID::GetFatalityShrine},
    {"get_hp_cnt", AchievementID::GetHealthShrine},
    {"get_exp_cnt", AchievementID::GetXpBuffFromAd},
    {"get_luck_cnt", AchievementID::GetGoldShrine},
    {"get_large_box_free_cnt", AchievementID::GetFreeLargeChest},
    {"get_small_box_ads_cnt", AchievementID::GetFreeGoldChestFromAd},
    {"reset_stats_cnt", AchievementID::Reset},
    {"fatality_cnt", AchievementID::SuccessFatality},
    {"haymaker_cnt", AchievementID::SuccessHaymaker},
    {"attack_cnt", AchievementID::SuccessNormalAttack},
    {"drop_cnt", AchievementID::Death_Fall_InField},
    {"die_goblin_cnt", AchievementID::Death_By_Goblin},
    {"die_prog_cnt", AchievementID::Death_By_Frog},
    {"die_skeleton_cnt", AchievementID::Death_By_Skeleton},
    {"jump_cnt", AchievementID::Jump},
    {"gold_accrue", AchievementID::EarnedGold},
    {"die_minotaurs", AchievementID::Death_By_MinosAttack},
    {"die_minotaurs_drop", AchievementID::Death_By_MinosFall},
    {"get_boss_atk_cnt", AchievementID::GetMultiplePower},
    {"buy_big_box_cnt", AchievementID::BuyLargeChest},
    {"get_small_box_dungeon_cnt", AchievementID::RiverOfFlame_Get_Small_Chest},
    {"get_big_box_dungeon_cnt", AchievementID::RiverOfFlame_Get_Large_Chest},
    {"get_high_box_dungeon_cnt", AchievementID::RiverOfFlame_Clear},
    {"die_dungeon_drop_cnt", AchievementID::RiverOfFlame_Death_Fall},
    {"die_dungeon_without_boss_cnt", AchievementID::RiverOfFlame_Death_By_Monster},
    {"die_dungeon_boss_cnt", AchievementID::RiverOfFlame_Death_By_Boss},
    {"kill_dungeon_boss_cnt", AchievementID::RiverOfFlame_Clear},
};

std::string ItemId(EquipmentPiece piece) {
    return fmt::format("{}{}", kSlots[Index(piece.type)].letter, piece.index);
}

// The server knows no level above 50, though the hero goes further.
int UploadedLevel(int64_t experience) {
    constexpr size_t kHighestLevel = 50;
    const auto thresholds = std::span(Constants::_requiredExp).first(kHighestLevel);
    return static_cast<int>(std::ranges::upper_bound(thresholds, experience) - thresholds.begin());
}

Table CollectUser() {
    Table user = {{"level", UploadedLevel(Data::GetPlayerExp())},
                  {"exp", Data::GetPlayerExp()},
                  {"gold", Data::GetInt(GameDataID::Gold)},
                  {"time_ticket", Data::GetTimeTrialCount()}};
    for (const auto& [member, field] : kWaypointMembers) user[member.name] = Data::GetInt(member.id);
    for (const Count& stat : kStats) user[stat.name] = Data::GetInt(stat.id);
    for (const EquipmentType type : kWornEquipmentTypes) {
        user[kSlots[Index(type)].name] = ItemId(EquipmentPiece::Worn(type));
    }
    return user;
}

Table CollectGeneral() {
    Table general = {{"arrive_quest", Data::GetReachStepStoneQuestTargetIndex()},
                     {"free_gold_time", Data::GetText(GameDataID::FreeChestRechargeTime)},
                     {"free_gold_cnt", Data::GetInt(GameDataID::FreeChestGetCount)},
                     {"purchase_cnt", 0}};
    for (int slot = 0; slot < kQuestSlotCount; ++slot) {
        const std::string name = kQuestNames[slot];
        general[name] = Index(Data::GetQuestType(slot));
        general[name + "_goal"] = Data::GetQuestRequiredCount(slot);
        general[name + "_progress"] = Data::GetQuestClearCount(slot);
        general[name + "_duration"] = Data::GetQuestRefreshTime(slot);
    }
    return general;
}

// The value when it lies in the range; otherwise the debug log names the member.
template <class Number>
std::optional<Number> Within(std::string_view name, std::optional<Number> value, Range range) {
    if (!value || (*value >= range.lowest && *value <= range.highest)) return value;
    WebProtocol::LogRefusedMember(name, fmt::format("{}", *value));
    return std::nullopt;
}

template <class Key>
std::optional<int> Entry(const std::map<Key, int>& table, const std::type_identity_t<Key>& key) {
    const auto found = table.find(key);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

// As it came, so that no digit is lost.
std::optional<std::string> Instant(std::string_view name, const Json& instant, int longestWait) {
    const auto seconds = WebProtocol::Readable(name, instant, instant.TryDouble());
    if (!Within(name, seconds, Instants(longestWait))) return std::nullopt;
    return std::string(Trim(instant.text()));
}

void RestoreUser(const Record& record) {
    if (const auto experience = Within("exp", record.exp, kExperience)) {
        Data::SetGameData(GameDataID::PlayerExp, *experience);
    }
    if (const auto gold = Within("gold", record.gold, kCount)) {
        Data::SetGameData(GameDataID::Gold, static_cast<int>(*gold));
    }
    if (const auto tickets = Within("time_ticket", record.time_ticket, kCount)) Data::SetTimeTrialCount(*tickets);
    for (int gem = 0; gem < kGemCount; ++gem) {
        const std::string name = fmt::format("bracelet {}", gem + 1);
        if (const auto count = Within(name, Entry(record.bracelet, gem + 1), kCount)) {
            Data::SetTimeTrialGemCount(gem, *count);
        }
    }
}

// Whether play can have stored the three, in the record or here: each within its range, and together.
bool IsWhole(const Waypoint& waypoint) {
    const auto isInRange = [&waypoint](const auto& member) {
        const int value = waypoint.*member.second;
        return value >= member.first.range.lowest && value <= member.first.range.highest;
    };
    return std::ranges::all_of(kWaypointMembers, isInRange) &&
           CanHoldWaypoint(waypoint.level, waypoint.tile, waypoint.distance);
}

Waypoint StoredWaypoint() {
    Waypoint waypoint{};
    for (const auto& [member, field] : kWaypointMembers) waypoint.*field = Data::GetInt(member.id);
    return waypoint;
}

void StoreWaypoint(const Waypoint& waypoint, const Waypoint& stored) {
    for (const auto& [member, field] : kWaypointMembers) {
        if (waypoint.*field != stored.*field) Data::SetGameData(member.id, waypoint.*field);
    }
}

std::string WaypointText(const Waypoint& waypoint) {
    return fmt::format("{} + {} at {}", waypoint.tile, waypoint.distance, waypoint.level);
}

// The level, within its range, with the tile that it can hold nearest to the waypoint's, and the waypoint's stretch
// where the level can hold it, or else the level's own. The tile stays within its own range too, which holds the
// nearest tile of every level in range.
Waypoint HeldToLevel(const Waypoint& waypoint) {
    const auto level =
        static_cast<int>(std::clamp<int64_t>(waypoint.level, kWaypointsReached.lowest, kWaypointsReached.highest));
    const int64_t farthest = std::min(FarthestWaypointTile(level), kTile.highest);
    const int64_t tile = std::clamp<int64_t>(waypoint.tile, NearestWaypointTile(level), farthest);
    const bool isHeld = CanHoldWaypointDistance(level, waypoint.distance);
    return {static_cast<int>(tile), isHeld ? waypoint.distance : WaypointDistanceAt(level), level};
}

// The last waypoint lies where the stretches before it can have laid it, and the stretch to the next is the level's
// own or one that runs which reached none have shortened it to. Where the record's members do not agree, the local
// ones are kept if they do, and otherwise the level is held to, so that a run still meets the next waypoint within the
// longest stretch.
void RestoreWaypoint(const Record& record) {
    const Waypoint local = StoredWaypoint();
    Waypoint waypoint = local;
    for (const auto& [member, field] : kWaypointMembers) {
        waypoint.*field = Within(member.name, record.*member.inRecord, member.range).value_or(local.*field);
    }
    if (!IsWhole(waypoint)) {
        WebProtocol::LogRefusedMember("way_point + next_way_point at get_way_point", WaypointText(waypoint));
        waypoint = IsWhole(local) ? local : HeldToLevel(waypoint);
    }
    StoreWaypoint(waypoint, local);
}

// The points that the level of the restored experience has granted are spent together: no stat takes more than its
// top, and the three no more than were granted. Where the record's do not agree, the local ones are kept if they do,
// and otherwise the points are handed back, as a reset would.
void RestoreStats(const Record& record) {
    const int granted = StatPointsOfLevel(LevelForExp(Data::GetPlayerExp()));
    const Range each{0, std::min(kStatPointLimit, granted)};
    const auto fits = [&](const std::array<int, std::size(kStats)>& points) {
        return std::ranges::all_of(points, [&](int point) { return point >= each.lowest && point <= each.highest; }) &&
               points[0] + points[1] + points[2] <= granted;
    };
    std::array<int, std::size(kStats)> local{};
    std::array<int, std::size(kStats)> points{};
    for (size_t stat = 0; stat < std::size(kStats); ++stat) {
        local[stat] = Data::GetInt(kStats[stat].id);
        points[stat] = Within(kStats[stat].name, record.*kStats[stat].inRecord, each).value_or(local[stat]);
    }
    if (!fits(points)) {
        WebProtocol::LogRefusedMember("health_point + attack_point + fatality_point",
                                      fmt::format("{} + {} + {} of {}", points[0], points[1], points[2], granted));
        points = fits(local) ? local : decltype(points){};
    }
    for (size_t stat = 0; stat < std::size(kStats); ++stat) {
        if (points[stat] != local[stat]) Data::SetGameData(kStats[stat].id, points[stat]);
    }
}

// Every hero has the slot's first piece; any other he wears he owns.
bool IsWearable(EquipmentType type, int index) {
    return index == 0 || Data::GetEquipmentLevel(type, index) > 0;
}

// The number after the slot's letter, when the slot has a piece of that index and the hero, as restored, owns it. An
// unowned piece gives way to the local one, or to the slot's first where the local one is not owned either.
void RestoreWorn(const Record& record, EquipmentType type) {
    const Slot& slot = kSlots[Index(type)];
    const int local = Data::GetEquipmentIndex(type);
    int index = local;
    const std::string& worn = record.*slot.inRecord;
    if (!worn.empty()) {
        const auto number = ParseNumber<int>(worn.substr(1));
        if (number && *number >= 0 && *number < Constants::_equipmentCount[Index(type)]) {
            index = *number;
        } else {
            WebProtocol::LogRefusedMember(slot.name, worn);
        }
    }
    if (!IsWearable(type, index)) {
        WebProtocol::LogRefusedMember(slot.name, fmt::format("{}{} unowned", slot.letter, index));
        index = IsWearable(type, local) ? local : 0;
    }
    if (index != local) Data::SetEquipmentIndex(type, index);
}

void RestoreEquipment(const Record& record) {
    for (const EquipmentPiece piece : EquipmentPiece::All()) {
        const std::string id = ItemId(piece);
        if (const auto level = Within(id, Entry(record.items, id), kPieceLevel)) {
            Data::SetEquipmentLevel(piece.type, piece.index, *level);
        }
    }
    for (const EquipmentType type : kWornEquipmentTypes) RestoreWorn(record, type);
}

// A quest under way holds a goal that its kind is drawn with, or a first quest's, and a count short of it: the count
// that reaches the goal clears the quest. A slot that waits, or whose quest is cleared, holds nothing to stop it.
bool CanClear(QuestType kind, int goal, int progress) {
    return !IsDrawnKind(kind) || (IsQuestGoal(kind, goal) && progress >= 0 && progress < goal);
}

// Ahead of the waypoint as restored.
bool IsAheadOfStoredWaypoint(int target) {
    return IsStepStoneTargetAhead(Data::GetInt(GameDataID::WaypointPos), target);
}

// Where the stored target is not ahead of the waypoint, the first stride past it is.
void HoldStepStoneTargetAhead() {
    if (IsAheadOfStoredWaypoint(Data::GetReachStepStoneQuestTargetIndex())) return;
    const int waypoint = Data::GetInt(GameDataID::WaypointPos);
    Data::SetReachStepStoneQuestTargetIndex((waypoint / Data::kStepStoneStride + 1) * Data::kStepStoneStride);
}

void RestoreGeneral(const Json& general) {
    const auto count = [&general](const std::string& name, Range range) {
        return Within(name, WebProtocol::Readable(name, general[name], general[name].TryInt()), range);
    };
    for (int slot = 0; slot < kQuestSlotCount; ++slot) {
        const std::string name = kQuestNames[slot];
        const QuestType localKind = Data::GetQuestType(slot);
        const int localGoal = Data::GetQuestRequiredCount(slot);
        const int localProgress = Data::GetQuestClearCount(slot);
        auto kind = static_cast<QuestType>(count(name, kQuestKind).value_or(Index(localKind)));
        int goal = count(name + "_goal", kQuestGoal).value_or(localGoal);
        int progress = count(name + "_progress", kQuestProgress).value_or(localProgress);
        if (!CanClear(kind, goal, progress)) {
            WebProtocol::LogRefusedMember(name, fmt::format("{} at {} / {}", EnumName(kind), progress, goal));
            const bool isLocalWhole = CanClear(localKind, localGoal, localProgress);
            kind = isLocalWhole ? localKind : QuestType::None;
            goal = isLocalWhole ? localGoal : 0;
            progress = isLocalWhole ? localProgress : 0;
        }
        if (kind != localKind) Data::SetQuestType(slot, kind);
        if (goal != localGoal) Data::SetQuestRequiredCount(slot, goal);
        if (progress != localProgress) Data::SetQuestClearCount(slot, progress);
        const std::string duration = name + "_duration";
        if (const auto time = Instant(duration, general[duration], kQuestSlotRules[slot].waitSeconds)) {
            Data::SetQuestRefreshTime(slot, *time);
        }
    }
    if (const auto target = count("arrive_quest", kStepStoneTarget)) {
        if (IsAheadOfStoredWaypoint(*target)) {
            Data::SetReachStepStoneQuestTargetIndex(*target);
        } else {
            WebProtocol::LogRefusedMember(
                "arrive_quest", fmt::format("{} from way_point {}", *target, Data::GetInt(GameDataID::WaypointPos)));
        }
    }
    // Where the local target is not ahead either.
    HoldStepStoneTargetAhead();
    if (const auto taken = count("free_gold_cnt", kCount)) Data::SetGameData(GameDataID::FreeChestGetCount, *taken);
    if (const auto time = Instant("free_gold_time", general["free_gold_time"], kLongestFreeChestWait)) {
        Data::SetGameData(GameDataID::FreeChestRechargeTime, *time);
    }
}

void RestoreAchievements(const Record& record) {
    for (const auto& [name, id] : kAchievements) {
        if (id == AchievementID::EnterBossStage) continue;
        if (const auto count = Within(name, Entry(record.acheievment, name), kCount)) {
            Data::SetAchievementCount(id, *count);
        }
    }
}

}  // namespace

std::span<const std::pair<const char*, AchievementID>> AchievementMembers() {
    return kAchievements;
}

WebProtocol::ToServer::SaveV3 CollectSavedGame() {
    WebProtocol::ToServer::SaveV3 save;
    save.checksum = Table{{"armor", ""}, {"weapon", ""}};
    save.user = CollectUser();
    save.general = CollectGeneral();
    for (const EquipmentPiece piece : EquipmentPiece::All()) (*save.items)[ItemId(piece)] = piece.Level();
    for (const auto& [name, id] : kAchievements) (*save.achievement)[name] = Data::GetAchievementCount(id);
    for (int gem = 0; gem < kGemCount; ++gem) {
        save.bracelet[std::to_string(gem)] =
            Table{{"bracelet_idx", gem + 1}, {"count", Data::GetTimeTrialGemCount(gem)}};
    }
    return save;
}

void HoldStoredWaypoint() {
    Store().WriteTogether([] {
        const Waypoint stored = StoredWaypoint();
        if (!IsWhole(stored)) {
            const Waypoint held = HeldToLevel(stored);
            Log::Warning("The stored waypoint {} was never played, and is held to its level: {}", WaypointText(stored),
                         WaypointText(held));
            StoreWaypoint(held, stored);
        }
        HoldStepStoneTargetAhead();
    });
}

void RestoreSavedGame(const Record& record) {
    Store().WriteTogether([&record] {
        RestoreUser(record);
        RestoreWaypoint(record);
        RestoreStats(record);
        RestoreEquipment(record);
        RestoreGeneral(record.general);
        RestoreAchievements(record);
    });
}

}  // namespace ostrela
