/*
 * Sends achievements and the best tile to the game services, and builds the rows of the two
 * screens that show them. One table, indexed by Achievement, serves the unlocking, the check
 * against the saved game and the achievements screen. Progress made without the services is caught
 * up by ReportWhatTheSavedGameShows, which compares the stored counters with what the services
 * hold and sends what they lack.
 */
#include "core/services/achievements.h"

#include <array>

#include "core/data/game_data_manager.h"
#include "core/text/localization_manager.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/base/setting.h"
#include "platform/base/text.h"
#include "platform/services/game_services.h"
#include "platform/services/service_list.h"

namespace ostrela {
namespace {

struct AchievementInfo {
    // The name of the setting that holds the service's id, not the id itself. It has to go through
    // Setting before it is handed to the services.
    std::string_view idSetting;
    std::string_view icon;
    // The string id of its name. With "_TEXT" appended it says what to do.
    std::string_view nameId;
};

// The rows must follow the order of Achievement, since they are looked up by its index.
constexpr std::array<AchievementInfo, kEnumCount<Achievement>> kAchievements{{
    {"OSTRELA_ACHIEVEMENT_GOBLINS_ID", "Goblin", "SERVICES_GOBLINS"},
    {"OSTRELA_ACHIEVEMENT_FROGS_ID", "Attack", "SERVICES_FROGS"},
    {"OSTRELA_ACHIEVEMENT_SKELETONS_ID", "Skull", "SERVICES_SKELETONS"},
    {"OSTRELA_ACHIEVEMENT_BOSS_ID", "Boss", "SERVICES_BOSS"},
    {"OSTRELA_ACHIEVEMENT_STEP_STONE_ID", "Flag", "SERVICES_STEP_STONE"},
}};

// One icon for each score that the services keep. The leaderboard screen draws a row for every
// icon, so this length also sets its number of rows.
constexpr std::array<std::string_view, GameServices::kScoresKept> kPlaceIcons{"MedalGold", "MedalSilver", "MedalBronze",
                                                                              "Stone", "Stone"};

const std::string& LeaderboardId() {
    return Setting("OSTRELA_LEADERBOARD_ID");
}

std::string IconPath(std::string_view icon) {
    return fmt::format("UI/Icon/{}", icon);
}

int Count(AchievementID id) {
    return GameDataManager::GetAchievementCount(id);
}

// Whether the counters tell of the event. Every boss beaten counts as a Minotaur killed, and one in the dungeon also
// as its clear, so a Normal run's boss shows as more kills than clears.
bool IsEarned(Achievement achievement) {
    switch (achievement) {
        case Achievement::HundredGoblins: return Count(AchievementID::KillGoblin) >= kKillsForAchievement;
        case Achievement::HundredFrogs: return Count(AchievementID::KillFrog) >= kKillsForAchievement;
        case Achievement::HundredSkeletons: return Count(AchievementID::KillSkeleton) >= kKillsForAchievement;
        // Three kills and three clears mean that only dungeon bosses fell, which earns nothing. A
        // fourth kill without a clear earns it.
        case Achievement::BossClear: return Count(AchievementID::KillMinos) > Count(AchievementID::RiverOfFlame_Clear);
        case Achievement::FirstStepStone:
            // A target that is reached moves on by a stride, so one beyond the first shows that
            // the first was reached.
            return GameDataManager::GetReachStepStoneQuestTargetIndex() > GameDataManager::kFirstStepStoneTarget;
    }
    return false;
}

void ShowList(std::string_view titleId, std::span<const ServiceRow> rows) {
    ShowServiceList(Localized(titleId), LocalizationManager::GetSharedInstance().GetCurrentLocalFont(), rows);
}

}  // namespace

void UnlockAchievement(Achievement achievement) {
    GameServices& services = GameServices::Get();
    // A player who is not signed in keeps nothing, and that is no success.
    const auto answer = [](bool isKept) {
        if (isKept) Log::Debug("Acheivement Unlock Success");
    };
    services.ReportProgress(Setting(kAchievements[Index(achievement)].idSetting), GameServices::kComplete,
                            {&services, answer});
}

void ReportLeaderboardScore(int tileIndex) {
    GameServices::Get().ReportScore(LeaderboardId(), tileIndex);
}

void ReportWhatTheSavedGameShows() {
    const GameServices& services = GameServices::Get();
    // What the services hold can be compared only for a signed-in player. Without one, nothing is
    // sent and the saved counters stay as they are for a later call.
    if (!services.isSignedIn()) return;
    for (const Achievement achievement : EnumValues<Achievement>()) {
        const bool isKept = services.IsUnlocked(Setting(kAchievements[Index(achievement)].idSetting));
        if (!isKept && IsEarned(achievement)) UnlockAchievement(achievement);
    }
    const int bestTile = GameDataManager::GetBestScore();
    // The stored best is sent only to a leaderboard with no score from the player. Where there is
    // one already, the two are not compared, and a best of 0 is never sent.
    if (bestTile > 0 && services.BestScores(LeaderboardId()).empty()) ReportLeaderboardScore(bestTile);
}

void ShowAchievementsScreen() {
    std::vector<ServiceRow> rows;
    rows.reserve(std::size(kAchievements));
    for (const AchievementInfo& info : kAchievements) {
        // The boss's row takes its name from SERVICES_BOSS and its instruction from
        // SERVICES_BOSS_TEXT, so each name id needs both strings.
        rows.push_back({IconPath(info.icon), Localized(info.nameId), Localized(fmt::format("{}_TEXT", info.nameId)),
                        GameServices::Get().IsUnlocked(Setting(info.idSetting))});
    }
    ShowList("SERVICES_ACHIEVEMENTS", rows);
}

void ShowLeaderboardScreen() {
    const std::vector<int> scores = GameServices::Get().BestScores(LeaderboardId());
    std::vector<ServiceRow> rows;
    // Runs over the places, not the scores. With two scores, rows #1 and #2 show them beside the
    // player's name, and #3 to #5 have no score and say so in the holder's place. The bounds check
    // comes first because scores[place] may not exist.
    for (size_t place = 0; place < kPlaceIcons.size(); ++place) {
        const bool isTaken = place < scores.size();
        const std::string score =
            isTaken ? ReplaceAll(Localized("SERVICES_SCORE"), "*Count", std::to_string(scores[place])) : "";
        const std::string holder = isTaken ? GameServices::Get().UserName() : Localized("SERVICES_NO_SCORE");
        rows.push_back({IconPath(kPlaceIcons[place]), fmt::format("#{}   {}", place + 1, score), holder, isTaken});
    }
    ShowList("SERVICES_LEADERBOARD", rows);
}

}  // namespace ostrela
