#pragma once

// What the timed quests ask for, pay and say, and how a new one is drawn.

#include <span>
#include <string>
#include <string_view>

#include "core/data/quest_table.h"

namespace ostrela {

class RandomSource;

// The quest of a player who has received so many before. The first four are fixed; a later one is of none of the kinds
// that the slots hold.
Quest DrawQuest(int receivedCount, std::span<const QuestType> heldKinds, RandomSource& random);

// Fills the goal and the stored monster and shrine into the kind's localised texts.
std::string QuestTitle(QuestType kind);
std::string QuestBody(QuestType kind, int goal);
// "3 / 5".
std::string QuestProgressText(int count, int goal);

}  // namespace ostrela
