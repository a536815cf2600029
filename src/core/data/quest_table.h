#pragma once

// What the timed quests are: each slot's unlock, reward and wait, the goals that each kind is drawn with, and the four
// quests that every player receives first. The quest board draws from these, and a saved game from elsewhere is held
// to them.

#include <array>
#include <optional>
#include <string_view>

#include "core/data/game_types.h"
#include "core/data/progress_limits.h"
#include "platform/base/clock.h"

namespace ostrela {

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

inline constexpr std::array<Quest, 4> kFirstQuests{{
    {QuestType::KillTheParticularMonster, 5, MonsterType::Frog},
    {QuestType::FatalityAttack, 5},
    {QuestType::KillTheParticularMonsterInThisGame, 5, MonsterType::Goblin},
    {QuestType::FatalityAttackInThisGame, 4},
}};

inline constexpr QuestType kFirstDrawnKind = QuestType::KillTheParticularMonster;
inline constexpr QuestType kLastDrawnKind = QuestType::Haymaker;

// Both ends are drawn.
struct GoalRange {
    int lowest;
    int highest;
};

// The goals that a kind is drawn with.
constexpr GoalRange DrawnGoals(QuestType kind) {
    switch (kind) {
        case QuestType::GetShrine:
        case QuestType::KillMino: return {1, 1};
        case QuestType::KillTheParticularMonster:
        case QuestType::FatalityAttack:
        case QuestType::BehindAttack: return {15, 30};
        case QuestType::GetGold: return {80, kMostQuestGoal};
        case QuestType::KillTheParticularMonsterInThisGame: return {4, 8};
        default: return {8, 14};
    }
}

// Whether the kind is one that a slot holds while its quest is under way.
constexpr bool IsDrawnKind(QuestType kind) {
    return kind >= kFirstDrawnKind && kind <= kLastDrawnKind;
}

// Whether a quest under way could hold the goal: one that its kind is drawn with, or a first quest's.
constexpr bool IsQuestGoal(QuestType kind, int goal) {
    const GoalRange drawn = DrawnGoals(kind);
    if (goal >= drawn.lowest && goal <= drawn.highest) return true;
    for (const Quest& first : kFirstQuests) {
        if (first.kind == kind && first.goal == goal) return true;
    }
    return false;
}

}  // namespace ostrela
