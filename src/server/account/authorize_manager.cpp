/*
 * Signs the player in, authorises with the game server, exchanges the saved game and handles the
 * time trial's messages. The sign-in's answer and a timed fallback both lead to the private
 * Authorize, where the first one wins. A good answer goes on to SaveGameData and from there to
 * FireSaveEnd, which a refusal reaches directly. A season reward passes from
 * GetTimeTrialSeasonResult through ProcessSeasonResult to the acceptance, and a list of paid mails
 * in the local store keeps it from being paid twice.
 */
#include "server/account/authorize_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/data/game_data_manager.h"
#include "core/equipment/unopened_chests.h"
#include "core/services/achievements.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/services/game_services.h"
#include "platform/storage/settings_store.h"
#include "server/account/saved_game.h"
#include "server/web/account_messages.h"
#include "server/web/web_protocol_manager.h"

namespace ostrela {
namespace {

namespace ToClient = WebProtocol::ToClient;
namespace ToServer = WebProtocol::ToServer;

constexpr float kPatienceWithSignIn = 10;
constexpr int kRankingLength = 100;

bool IsSeasonMailPaid(int64_t postId) {
    const std::string paid = Store().GetText(StoredKey::kPaidSeasonMails);
    // Whole entries are compared as numbers, so 12 is not found in "112,3".
    return std::ranges::any_of(Split(paid, ','),
                               [postId](std::string_view entry) { return ParseNumber<int64_t>(entry) == postId; });
}

// Appends to a list parted by commas: an empty one becomes "12", then "12,15". It does not look
// for duplicates, as its caller has already ruled out a paid mail.
void RememberPaidSeasonMail(int64_t postId) {
    const std::string paid = Store().GetText(StoredKey::kPaidSeasonMails);
    Store().SetText(StoredKey::kPaidSeasonMails,
                    paid.empty() ? fmt::format("{}", postId) : fmt::format("{},{}", paid, postId));
}

}  // namespace

AuthorizeManager& AuthorizeManager::GetSharedInstance() {
    return KeptInstance(_sharedInstance);
}

void AuthorizeManager::Authorize() {
    GameServices::Get().SignIn({this, &AuthorizeManager::ProcessAuthentication});
    // The fallback keeps the game from waiting for a sign-in that does not answer. It is not
    // cancelled when the answer comes first; its later call is then turned away.
    Start(StartGameWithoutAuthentication());
}

void AuthorizeManager::ProcessAuthentication(bool success) {
    // A refused sign-in goes on with an empty id, as the fallback does, but with a nickname.
    if (!success) return Authorize("", "No Name");
    // This comes before the check for the first caller, so a sign-in that succeeds after the
    // fallback still has its report made.
    ReportWhatTheSavedGameShows();
    Authorize(GameServices::Get().UserId(), GameServices::Get().UserName());
}

Sequence AuthorizeManager::StartGameWithoutAuthentication() {
    co_await Seconds(kPatienceWithSignIn);
    Authorize("", "");
}

// Only the first of the sign-in's answer and its fallback counts.
void AuthorizeManager::Authorize(const std::string& userId, const std::string& userName) {
    // The flag is not reset, so one instance sends at most one authorisation request.
    if (std::exchange(_isAuthorized, true)) return;
    ToServer::AuthorizedV3 request;
    request.extern_id = userId;
    request.nickname = userName;
    const auto onAnswer = [this](const ToClient::Authorized& answer) {
        // A code of 0 means success. After a refusal nothing is uploaded, but whoever waits for
        // the save must still be told.
        if (answer.code != 0) return FireSaveEnd();
        // Set before the upload, so that the key is in place when the save request is made.
        GameDataManager::SetShareKey(answer.share_key);
        SaveGameData();
    };
    WebProtocolManager::Send(_apiKey, request, {this, onAnswer});
}

void AuthorizeManager::SaveGameData() {
    const auto onAnswer = [this](const ToClient::SaveV3& answer) {
        // A failed save leaves the local game alone, and so does a good answer with level 0, which
        // carries no record to restore.
        if (answer.code != 0) {
            Log::Debug("Save failed : {}", answer.code);
        } else if (answer.level > 0) {
            Log::Debug("Level : {}", answer.level);
            Log::Debug("Load Data From DB");
            RestoreSavedGame(answer);
            // Comes after the restoring, so that the report is about the restored game and not the
            // one it replaced.
            ReportWhatTheSavedGameShows();
        }
        FireSaveEnd();
    };
    WebProtocolManager::Send(_apiKey, CollectSavedGame(), {this, onAnswer});
}

void AuthorizeManager::FireSaveEnd() {
    // The handlers are taken out before they run, so one that subscribes again while running is
    // kept for the next save and not wiped with the old ones.
    std::exchange(saveEndCallback, {})();
}

void AuthorizeManager::AwakeTimeAttack() {
    WebProtocolManager::Send(_apiKey, ToServer::AwakeTimeattack());
}

void AuthorizeManager::PostTimeTrialScore(float distance, int normalAttack, int fatality, int haymaker,
                                          float duration) {
    ToServer::AddTimeattackRankV2 request;
    request.score = distance;
    request.duration = duration;
    // The names differ between game and server: normal attacks go out as normal and fatalities as
    // critical. The answer is only logged.
    request.normal = normalAttack;
    request.critical = fatality;
    request.haymaker = haymaker;
    const auto onAnswer = [](const auto& answer) { Log::Debug("Post Time Trial Response : {}", answer.code); };
    WebProtocolManager::Send(_apiKey, request, {this, onAnswer});
}

void AuthorizeManager::GetTimeTrialRank(RankListCallback getRankCallback) {
    ToServer::GetTimeattackRank request;
    request.length = kRankingLength;
    const auto onAnswer = [getRankCallback](const ToClient::GetTimeattackRank& answer) {
        if (answer.code != 0) return;
        // No more rows than were asked for, however many the server sends.
        const auto& rows = answer.ranks;
        // For 130 rows this copies the first 100, for 40 all 40. The type is spelled out because
        // std::min needs both sides alike, and std::ssize gives a signed size wider than int.
        const std::vector asked(rows.begin(), rows.begin() + std::min<ptrdiff_t>(std::ssize(rows), kRankingLength));
        getRankCallback(asked, answer.myRank, answer.rankSize);
    };
    WebProtocolManager::Send(_apiKey, request, {this, onAnswer});
}

void AuthorizeManager::GetTimeTrialSeasonResult(bool isProcessAccept, VoidCallback answered) {
    // The answer comes after this method has returned, so the flag and the callback are captured
    // by value.
    const auto onAnswer = [=, this](const ToClient::GetMail& answer) {
        ProcessSeasonResult(answer, isProcessAccept);
        answered();
    };
    WebProtocolManager::Send(_apiKey, ToServer::GetMail(), {this, onAnswer});
}

// A failure or a missing reward is logged but does not return early: a claim must still reach the
// listener, then with no chests.
void AuthorizeManager::ProcessSeasonResult(const ToClient::GetMail& answer, bool isProcessAccept) {
    const auto& reward = answer.timeattack;
    if (answer.code != 0) {
        Log::Debug("Get Time Trial Season Result Failed : {}", answer.code);
    } else if (!reward) {
        Log::Debug("No Season Result");
    }
    // A server that did not hear the acceptance offers the same mail again; it has been paid all the same.
    const bool isPaid = reward && IsSeasonMailPaid(reward->post_idx);
    if (isPaid) Log::Debug("Season Result Already Paid : {}", reward->post_idx);
    const bool isOwed = reward && !isPaid;

    const std::vector<ChestType> chests =
        isOwed && isProcessAccept ? SeasonRewardChests(reward->tier) : std::vector<ChestType>();
    // The server gives them once, so they are the player's before they are shown.
    Store().WriteTogether([&] {
        // Looking without claiming stores the tier, say 3. A claim stores 0, as does an answer
        // with nothing owed, so an old tier does not linger.
        Store().SetInt(StoredKey::kTimeTrialSeasonResult, isOwed && !isProcessAccept ? reward->tier : 0);
        KeepUnopenedChests(chests);
        // Belongs in the same write as the chests: the id without the chests would lose the
        // reward, and the chests without the id would let the next offer pay it again.
        if (!chests.empty()) RememberPaidSeasonMail(reward->post_idx);
    });
    // Without a claim the mail is not accepted, so it can still be claimed later.
    if (!isProcessAccept) return;
    seasonRewardListener(chests);
    // The chests stay with the player whether or not the server hears of this, and a paid mail may be accepted again.
    if (reward) AcceptTimeTrialSeasonResult(reward->post_idx);
}

// The answer changes nothing in the store. If the acceptance is lost and the mail is offered
// again, the next claim finds its id in the paid list, gives no chests and sends the acceptance
// once more.
void AuthorizeManager::AcceptTimeTrialSeasonResult(int64_t postId) {
    Log::Debug("Post Id : {}", postId);
    ToServer::AcceptMail request;
    request.post_type = ToClient::GetMail::TimeattackReward::post_type;
    request.post_idx = postId;
    const auto onAnswer = [](const ToClient::AcceptMail& answer) {
        if (answer.code == 0) return Log::Debug("Accept Time Trial Season Result Success");
        Log::Debug("Accept Time Trial Season Result Failed : {}", answer.code);
    };
    WebProtocolManager::Send(_apiKey, request, {this, onAnswer});
}

// Never empty, even for tier 0 or 6, so ProcessSeasonResult can take an empty list to mean that
// nothing is being paid.
std::vector<ChestType> SeasonRewardChests(int tier) {
    using enum ChestType;
    switch (tier) {
        case 1: return {Epic, Epic, Epic, Epic, Epic};
        case 2: return {Epic, Epic, Epic, Great, Great};
        case 3: return {Epic, Great, Great, Great, Great};
        case 4: return {Great, Great, Great, Great, Great};
        case 5: return {Great, Great, Great, Large, Large};
        default: return {Large, Large, Large, Large, Large};
    }
}

}  // namespace ostrela
