#pragma once

// What the timed quests ask for, pay and say, and how a new one is drawn.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/data/game_types.h"
#include "platform/base/clock.h"

namespace ostrela {

class RandomSource;

struct QuestSlotRule {
    int unlockLevel;
    ChestType reward;
    int waitSeconds;
    std::string_view analyticsName;
};

inline constexpr std::array<QuestSlotRule, kQuestSlotCount> kQuestSlotRules{{
    {4, ChestType::Small, 5 * kMinute, "1st Slot Quest"},
    {8, ChestType::Large, 2 * kHour, "2nd Slot Quest"},
    {12, ChestType::Great, 12 * kHour, "Third Slot Quest"},
}};

struct Quest {
    QuestType kind = QuestType::None;
    int goal = 0;
    // Each only for the kinds that name one.
    std::optional<MonsterType> monster = {};
    std::optional<ShrineType> shrine = {};
};

// The quest of a player who has received so many before. The first four are fixed; a later one is of none of the kinds
// that the slots hold.
Quest DrawQuest(int receivedCount, std::span<const QuestType> heldKinds, RandomSource& random);

// Fills the goal and the stored monster and shrine into the kind's localised texts.
std::string QuestTitle(QuestType kind);
std::string QuestBody(QuestType kind, int goal);
// "3 / 5".
std::string QuestProgressText(int count, int goal);

}  // namespace ostrela
