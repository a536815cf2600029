#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/callback.h"
#include "platform/scene/component.h"
#include "platform/storage/settings_store.h"

namespace ostrela {

// The platform's game services, kept on this device: one local player with achievements and best scores. Nothing is
// sent anywhere. Answers come on a later frame, and a report fails while nobody is signed in.
//
// What they hold is kept apart from the saved game, in game-services/settings.db in the data directory, as a real
// service keeps it on its own servers. So it outlives the loss of settings.db: the game reports an achievement only
// once, and a player whose game the server gives back still finds it unlocked. What settings.db held before the
// services had a store of their own is carried over at each start, and never lowers what they hold. A report is
// answered with success only once it is in the file.
class GameServices : public Component {
public:
    static constexpr int kScoresKept = 5;
    static constexpr int kComplete = 100;

    static GameServices& Get();

    GameServices();
    ~GameServices() override;

    void SignIn(Callback<bool> answer);
    bool isSignedIn() const { return _isSignedIn; }
    std::string UserId() const;
    std::string UserName() const;

    // Progress is in per cent, and never goes back.
    void ReportProgress(std::string_view achievementId, int progress, Callback<bool> answer = {});
    bool IsUnlocked(std::string_view achievementId) const;

    void ReportScore(std::string_view leaderboardId, int score);
    // From the highest down.
    std::vector<int> BestScores(std::string_view leaderboardId) const;

    // What the player has yet to be told of trouble with the services' own file; each kind is handed out once.
    std::optional<SettingsStore::Trouble> TakeTrouble() { return _store->TakeTrouble(); }

private:
    static inline Ref<GameServices> _instance;

    std::unique_ptr<SettingsStore> _store;
    bool _isSignedIn = false;
};

}  // namespace ostrela
