#include "platform/services/game_services.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/setting.h"
#include "platform/base/text.h"
#include "platform/engine.h"
#include "platform/net/crypto.h"
#include "platform/net/device_id.h"
#include "platform/storage/settings_store.h"

namespace ostrela {
namespace {

// A folder of its own, because a store locks its directory.
constexpr std::string_view kFolder = "game-services";

// The keys are those under which settings.db held the same values.
constexpr std::string_view kAchievementPrefix = "GameServices.Achievement.";
constexpr std::string_view kLeaderboardPrefix = "GameServices.Leaderboard.";

std::string AchievementKey(std::string_view id) {
    return fmt::format("{}{}", kAchievementPrefix, id);
}

std::string LeaderboardKey(std::string_view id) {
    return fmt::format("{}{}", kLeaderboardPrefix, id);
}

// Progress only rises, and scores that the services hold already are newer than those of settings.db. Once carried,
// nothing changes, so a start that is killed half way loses nothing and the next one finishes the work.
void CarryOverFromSavedGame(SettingsStore& kept) {
    const SettingsStore& saved = Store();
    kept.WriteTogether([&] {
        for (const std::string& key : saved.KeysStartingWith(kAchievementPrefix)) {
            kept.SetInt(key, std::max(kept.GetInt(key), saved.GetInt(key)));
        }
        for (const std::string& key : saved.KeysStartingWith(kLeaderboardPrefix)) {
            if (kept.GetText(key).empty()) kept.SetText(key, saved.GetText(key));
        }
    });
}

}  // namespace

GameServices& GameServices::Get() {
    return KeptInstance(_instance);
}

GameServices::GameServices()
    : _store(std::make_unique<SettingsStore>(fmt::format("{}/{}", Engine::Get().config().dataDirectory, kFolder))) {
    CarryOverFromSavedGame(*_store);
}

GameServices::~GameServices() = default;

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
    if (_isSignedIn && progress > _store->GetInt(key)) _store->SetInt(key, progress);
    CallNextFrame({this, [answer, isKept = _isSignedIn && _store->IsSaved()] { answer(isKept); }});
}

bool GameServices::IsUnlocked(std::string_view achievementId) const {
    return _store->GetInt(AchievementKey(achievementId)) >= kComplete;
}

void GameServices::ReportScore(std::string_view leaderboardId, int score) {
    if (!_isSignedIn) return;
    std::vector<int> scores = BestScores(leaderboardId);
    scores.insert(std::ranges::upper_bound(scores, score, std::greater()), score);
    if (std::ssize(scores) > kScoresKept) scores.resize(kScoresKept);
    _store->SetText(LeaderboardKey(leaderboardId), fmt::to_string(fmt::join(scores, ",")));
}

std::vector<int> GameServices::BestScores(std::string_view leaderboardId) const {
    const std::string stored = _store->GetText(LeaderboardKey(leaderboardId));
    std::vector<int> scores;
    for (const std::string_view item : Split(stored, ',')) {
        if (const auto score = ParseNumber<int>(item)) scores.push_back(*score);
    }
    return scores;
}

}  // namespace ostrela
