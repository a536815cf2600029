#pragma once

// The game's achievements and its leaderboard, as the platform's game services keep and show them.

namespace ostrela {

// The first three are in the order of MonsterType.
enum class Achievement { HundredGoblins, HundredFrogs, HundredSkeletons, BossClear, FirstStepStone };

// Neither is kept unless the player is signed in.
void UnlockAchievement(Achievement achievement);
void ReportLeaderboardScore(int tileIndex);

void ShowAchievementsScreen();
void ShowLeaderboardScreen();

}  // namespace ostrela
