#pragma once

// The game's achievements and its leaderboard, as the platform's game services keep and show them.

namespace ostrela {

// The first three are in the order of MonsterType.
enum class Achievement { HundredGoblins, HundredFrogs, HundredSkeletons, BossClear, FirstStepStone };

// The kills of one kind that earn its achievement.
inline constexpr int kKillsForAchievement = 100;

// Neither is kept unless the player is signed in.
void UnlockAchievement(Achievement achievement);
void ReportLeaderboardScore(int tileIndex);

// Gives the services back what the saved game shows they lost: every achievement that its counters say was earned, and
// its best tile where they hold no score. Nothing they hold is lowered, and nothing happens while nobody is signed in.
void ReportWhatTheSavedGameShows();

void ShowAchievementsScreen();
void ShowLeaderboardScreen();

}  // namespace ostrela
