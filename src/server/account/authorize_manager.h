#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/game_types.h"
#include "platform/base/setting.h"
#include "platform/scene/callback.h"
#include "platform/scene/component.h"
#include "server/web/time_trial_messages.h"

namespace ostrela {

// The player's account: it signs in, keeps the saved game in step with the game server, and speaks to the server about
// the time trial. Every answer comes on a later frame, and none comes once the scene that asked has been replaced.
// Nothing is retried and nothing is shown to the player.
class AuthorizeManager : public Component {
public:
    using Rank = WebProtocol::ToClient::GetTimeattackRank::Rank;
    using VoidCallback = Callback<>;
    // The rows, the player's own rank (0 without one) and the number of ranked players.
    using RankListCallback = Callback<const std::vector<Rank>&, int, int64_t>;
    using SeasonRewardCallback = Callback<const std::vector<ChestType>&>;

    static AuthorizeManager& GetSharedInstance();

    // Signs in, authorises the device and saves. It ends in saveEndCallback, whatever goes wrong on the way.
    void Authorize();
    // Uploads the saved game; a record in the answer replaces the local one. It ends in saveEndCallback.
    void SaveGameData();

    void AwakeTimeAttack();
    void PostTimeTrialScore(float distance, int normalAttack, int fatality, int haymaker, float duration);
    // Asks for the top hundred. The callback is not called when that fails.
    void GetTimeTrialRank(RankListCallback getRankCallback);
    // Asks for the season reward: to store its tier as kTimeTrialSeasonResult, or to claim it and hand it to
    // seasonRewardListener. `answered` runs last, on every outcome.
    void GetTimeTrialSeasonResult(bool isProcessAccept, VoidCallback answered = {});

    // Its handlers run once, when the next save or failed authorisation has been answered, and are then forgotten.
    Event<> saveEndCallback;
    // Hears how every claim ends: with the five chests to open, which are in the store already as unopened, or with
    // none when there was no reward or no answer.
    SeasonRewardCallback seasonRewardListener;

private:
    void ProcessAuthentication(bool success);
    Sequence StartGameWithoutAuthentication();
    void Authorize(const std::string& userId, const std::string& userName);
    void FireSaveEnd();

    void ProcessSeasonResult(const WebProtocol::ToClient::GetMail& answer, bool isProcessAccept);
    void AcceptTimeTrialSeasonResult(int64_t postId);

    static inline Ref<AuthorizeManager> _sharedInstance;

    // The game server's address.
    std::string _apiKey = Setting("OSTRELA_SERVER_URL");
    bool _isAuthorized = false;
};

// The five chests of a season reward. Tier 1 is the best, and one that is unknown gives the least.
std::vector<ChestType> SeasonRewardChests(int tier);

}  // namespace ostrela
