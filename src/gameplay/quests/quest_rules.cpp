/*
 * Draws new quests and writes their texts. A draw takes the next fixed quest while there is one;
 * after that it picks a kind, then a goal, then the monster or shrine if the kind names one. The
 * texts are localised strings chosen by kind, whose marks are replaced with the goal and with
 * names looked up from the stored data.
 */
#include "gameplay/quests/quest_rules.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "core/constants.h"
#include "core/data/game_data_manager.h"
#include "core/text/localization_manager.h"
#include "platform/base/random.h"
#include "platform/base/text.h"

namespace ostrela {
namespace {

constexpr int kFirstKind = static_cast<int>(kFirstDrawnKind);
constexpr int kLastKind = static_cast<int>(kLastDrawnKind);

int DrawGoal(QuestType kind, RandomSource& random) {
    const GoalRange goals = DrawnGoals(kind);
    // A single goal takes no draw.
    return goals.lowest == goals.highest ? goals.lowest : random.Int(goals.lowest, goals.highest + 1);
}

template <class Kind>
Kind DrawOneOf(size_t count, RandomSource& random) {
    // The upper end of Int is left out, so a count of 3 gives 0, 1 or 2. For an enum this needs
    // values that run from 0 without gaps, in step with the table whose size is passed.
    return static_cast<Kind>(random.Int(0, static_cast<int>(count)));
}

std::string WithNames(std::string_view idStem, QuestType kind) {
    // The number in the id counts from the first drawn kind, which therefore has 0 at the end of
    // its id.
    std::string text = Localized(fmt::format("{}{}", idStem, static_cast<int>(kind) - kFirstKind));
    if (kind == QuestType::GetShrine) {
        // The store keeps one shrine and one monster for all slots, so a quest's names must be
        // stored before its text is asked for.
        const auto shrine = static_cast<size_t>(GameDataManager::GetQuestShrineType());
        return ReplaceAll(text, "*Shrine_name", Localized(Constants::_shrineNameKey.at(shrine)));
    }
    if (kind == QuestType::KillMino) return ReplaceAll(text, "*Monster_bossname", Localized("MONSTER_MINOTAURS"));
    const auto monster = static_cast<size_t>(GameDataManager::GetQuestMonsterType());
    return ReplaceAll(text, "*Monster_name", Localized(Constants::_monsterTypeKey.at(monster)));
}

}  // namespace

Quest DrawQuest(int receivedCount, std::span<const QuestType> heldKinds, RandomSource& random) {
    // A fixed quest is given whatever the slots hold; heldKinds matters only after that.
    if (const auto turn = static_cast<size_t>(receivedCount); turn < kFirstQuests.size()) return kFirstQuests[turn];

    std::vector<QuestType> kinds;
    for (int value = kFirstKind; value <= kLastKind; ++value) {
        const auto kind = static_cast<QuestType>(value);
        if (std::ranges::count(heldKinds, kind) == 0) kinds.push_back(kind);
    }
    // At least one drawn kind must be free here, or there would be nothing to pick from.
    Quest quest{kinds[DrawOneOf<size_t>(kinds.size(), random)]};
    quest.goal = DrawGoal(quest.kind, random);
    if (quest.kind == QuestType::KillTheParticularMonster ||
        quest.kind == QuestType::KillTheParticularMonsterInThisGame) {
        quest.monster = DrawOneOf<MonsterType>(Constants::_monsterTypeKey.size(), random);
    } else if (quest.kind == QuestType::GetShrine) {
        quest.shrine = DrawOneOf<ShrineType>(Constants::_shrineNameKey.size(), random);
    }
    return quest;
}

std::string QuestTitle(QuestType kind) {
    return WithNames("QUEST_TITLE_", kind);
}

std::string QuestBody(QuestType kind, int goal) {
    return ReplaceAll(WithNames("QUEST_TEXT_", kind), "*Count", std::to_string(goal));
}

std::string QuestProgressText(int count, int goal) {
    return fmt::format("{} / {}", count, goal);
}

}  // namespace ostrela
