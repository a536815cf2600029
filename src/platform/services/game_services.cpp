#include "platform/services/game_services.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/setting.h"
#include "platform/base/text.h"
#include "platform/net/crypto.h"
#include "platform/net/device_id.h"
#include "platform/storage/settings_store.h"

namespace ostrela {
namespace {

std::string AchievementKey(std::string_view id) {
    return fmt::format("GameServices.Achievement.{}", id);
}

std::string LeaderboardKey(std::string_view id) {
    return fmt::format("GameServices.Leaderboard.{}", id);
}

}  // namespace

GameServices& GameServices::Get() {
    return KeptInstance(_instance);
}

void GameServices::SignIn(Callback<bool> answer) {
    CallNextFrame({this, [this, answer] {
                       _isSignedIn = true;
                       answer(true);
                   }});
}

std::string GameServices::UserId() const {
    // Other services may see this, so it must not give the device's own identifier away.
    return "local-" + Md5Hex(DeviceUniqueIdentifier());
}

std::string GameServices::UserName() const {
    return Setting("OSTRELA_PLAYER_NAME");
}

void GameServices::ReportProgress(std::string_view achievementId, int progress, Callback<bool> answer) {
    const std::string key = AchievementKey(achievementId);
    if (_isSignedIn && progress > Store().GetInt(key)) Store().SetInt(key, progress);
    CallNextFrame({this, [answer, isKept = _isSignedIn] { answer(isKept); }});
}

bool GameServices::IsUnlocked(std::string_view achievementId) const {
    return Store().GetInt(AchievementKey(achievementId)) >= kComplete;
}

void GameServices::ReportScore(std::string_view leaderboardId, int score) {
    if (!_isSignedIn) return;
    std::vector<int> scores = BestScores(leaderboardId);
    scores.insert(std::ranges::upper_bound(scores, score, std::greater()), score);
    if (std::ssize(scores) > kScoresKept) scores.resize(kScoresKept);
    Store().SetText(LeaderboardKey(leaderboardId), fmt::to_string(fmt::join(scores, ",")));
}

std::vector<int> GameServices::BestScores(std::string_view leaderboardId) const {
    const std::string stored = Store().GetText(LeaderboardKey(leaderboardId));
    std::vector<int> scores;
    for (const std::string_view item : Split(stored, ',')) {
        if (const auto score = ParseNumber<int>(item)) scores.push_back(*score);
    }
    return scores;
}

}  // namespace ostrela
