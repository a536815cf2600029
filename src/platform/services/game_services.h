#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/callback.h"
#include "platform/scene/component.h"

namespace ostrela {

// The platform's game services, kept on this device: one local player with achievements and best scores in the store.
// Nothing is sent anywhere. Answers come on a later frame, and a report fails while nobody is signed in.
class GameServices : public Component {
public:
    static constexpr int kScoresKept = 5;
    static constexpr int kComplete = 100;

    static GameServices& Get();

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

private:
    static inline Ref<GameServices> _instance;

    bool _isSignedIn = false;
};

}  // namespace ostrela
