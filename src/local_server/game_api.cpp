/*
 * Turns one decoded message into one JSON envelope. Handle is the way in: Dispatch picks the
 * operation by the message's name, the operation works on the ledger, and a thrown Refusal or
 * DatabaseError becomes the answer's code. Authorize has to come before the operations on a
 * player's data, since it fills the session map in which Dispatch finds the player. Seasons come
 * from the clock, not from the message.
 */
#include "local_server/game_api.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "local_server/refusal.h"
#include "local_server/stored_record.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/base/season.h"
#include "platform/net/crypto.h"
#include "platform/net/json.h"

namespace ostrela {
namespace {

using nlohmann::json;

constexpr int kSeasonRewardMail = 1;
constexpr int kMostRows = 100;
constexpr size_t kShareKeyLength = 8;

template <class Number>
Number Required(std::optional<Number> number) {
    if (!number) throw Refusal::Malformed;
    return *number;
}

std::string Envelope(Refusal refusal, json data) {
    const json envelope = {{"code", Index(refusal)}, {"data", std::move(data)}};
    // With the replace handler, bytes that are not valid UTF-8, in a nickname for instance, come
    // out as U+FFFD. The strict default would throw an exception that Handle does not catch.
    return envelope.dump(-1, ' ', false, json::error_handler_t::replace);
}

// A code that the player may show to others, so it says nothing about his device.
std::string MakeShareKey(Instant joinedAt) {
    std::string key = Md5Hex(fmt::format("{}", joinedAt)).substr(0, kShareKeyLength);
    std::ranges::transform(key, key.begin(), [](char digit) { return digit >= 'a' ? digit - 'a' + 'A' : digit; });
    return key;
}

}  // namespace

// Counts the tiers that end before this rank and adds one: rank 3 has passed 1 and 2, so it gets
// 3; ranks 4 to 10 give 4, rank 11 gives 5, and 101 gives 6.
int RewardTier(int64_t rank) {
    constexpr int64_t kLastRankOfTier[] = {1, 2, 3, 10, 100};
    return 1 + static_cast<int>(std::ranges::count_if(kLastRankOfTier, [rank](int64_t last) { return last < rank; }));
}

GameApi::Answer GameApi::Handle(const Json& message, const std::string& session) {
    // A database failure keeps this first value, and a thrown Refusal replaces it. Either way
    // newSession goes out empty, as the half-made answer is dropped.
    Refusal refusal = Refusal::StorageFailed;
    try {
        Answer answer;
        answer.envelope = Envelope(Refusal::None, Dispatch(message, session, answer.newSession));
        return answer;
    } catch (Refusal thrown) {
        refusal = thrown;
    } catch (const DatabaseError& error) {
        Log::Warning("The embedded server cannot use {}: {}", _databaseFile, error.what());
    }
    return {Envelope(refusal, EnumName(refusal))};
}

json GameApi::Dispatch(const Json& message, const std::string& session, std::string& newSession) {
    const std::string& api = message["api"].text();
    if (api.empty() || message["api_version"].Int() < 1) throw Refusal::Malformed;
    if (api == "test") return json::object();
    if (api == "authorized") return Authorize(message, newSession);

    // From here on a session is needed, so an unknown name without one is answered NotAuthorized,
    // not UnknownMessage.
    const auto known = _playerOfSession.find(session);
    if (known == _playerOfSession.end()) throw Refusal::NotAuthorized;
    const int64_t player = known->second;
    if (api == "save") return Save(player, message);
    if (api == "awaketimeattack") return json::object();
    if (api == "addtimeattackrank") return AddScore(player, message);
    if (api == "gettimeattackrank") return GetRanking(player, message);
    if (api == "getmail") return GetMail(player);
    if (api == "acceptmail") return AcceptMail(player, message);
    throw Refusal::UnknownMessage;
}

json GameApi::Authorize(const Json& message, std::string& newSession) {
    const std::string& device = message["uuid"].text();
    if (device.empty()) throw Refusal::Malformed;
    // The new share key counts only on the device's first visit; later ones get the stored key
    // back. Each call opens a further session and leaves the earlier ones in the map.
    const Ledger::Player player = ledger().Admit(device, message["nickname"].text(), MakeShareKey(_clock.UtcNow()));
    newSession = RandomToken();
    _playerOfSession[newSession] = player.id;
    return {{"share_key", player.shareKey}};
}

json GameApi::Save(int64_t player, const Json& message) {
    const StoredRecord upload = RecordFromUpload(message);
    const std::optional<StoredRecord> stored = ledger().RecordOf(player);
    json data = json::object();
    // The higher experience wins, and a tie goes to the upload: with 500 stored, an upload of 400
    // is answered with the stored game, while one of 500 replaces it and gets back only the two
    // fields added below.
    if (stored && stored->experience > upload.experience) {
        data = json::parse(stored->text, nullptr, false);
        if (!data.is_object()) throw Refusal::StorageFailed;
    } else {
        ledger().KeepRecord(player, upload);
    }
    data["xml"] = json::object();
    data["timeattack_season"] = season();
    return data;
}

json GameApi::AddScore(int64_t player, const Json& message) {
    ledger().KeepBestScore(season(), player, Required(message["score"].TryFloat()));
    return json::object();
}

json GameApi::GetRanking(int64_t player, const Json& message) {
    const int64_t begin = Required(message["begin"].TryInt());
    const int length = Required(message["length"].TryInt());
    if (begin < 0 || length < 0) throw Refusal::Malformed;

    const std::vector<Ledger::Standing> standings = ledger().Standings(season());
    json data = {{"my_rank", 0}, {"ranks", json::array()}, {"rank_size", standings.size()}};
    for (const Ledger::Standing& row : standings) {
        if (row.player == player) data["my_rank"] = row.rank;
        // A begin of 10 and a length of 20 give ranks 11 to 30. The player's own rank is taken
        // before this test, so it is found outside the page too, and stays 0 without a score.
        if (row.rank <= begin || row.rank > begin + std::min(length, kMostRows)) continue;
        data["ranks"].push_back({{"rank", row.rank}, {"nickname", row.nickname}, {"score", row.score}});
    }
    return data;
}

// A player has one mail for each finished season that he scored in, numbered as that season is.
json GameApi::GetMail(int64_t player) {
    json mails = json::array();
    for (const int64_t finished : ledger().UnrewardedSeasons(player, season())) {
        for (const Ledger::Standing& row : ledger().Standings(finished)) {
            if (row.player != player) continue;
            mails.push_back({{"post_type", kSeasonRewardMail},
                             {"post_idx", finished},
                             {"season", finished},
                             {"tier", RewardTier(row.rank)}});
        }
    }
    return {{"mails", std::move(mails)}};
}

json GameApi::AcceptMail(int64_t player, const Json& message) {
    const int type = Required(message["post_type"].TryInt());
    const int64_t mail = Required(message["post_idx"].TryLong());
    const std::vector<int64_t> waiting = ledger().UnrewardedSeasons(player, season());
    // MarkRewarded checks nothing itself, so the mail must be among those waiting. That refuses
    // the running season and a second acceptance.
    if (type != kSeasonRewardMail || std::ranges::count(waiting, mail) == 0) throw Refusal::NoSuchMail;
    ledger().MarkRewarded(mail, player);
    return json::object();
}

// Opened by the first request, so that the game's start does not wait for the disk.
Ledger& GameApi::ledger() {
    if (_ledger) return *_ledger;
    try {
        // A constructor that throws leaves the optional empty, so the next request tries again.
        return _ledger.emplace(_databaseFile);
    } catch (const DatabaseError& error) {
        // Only damage leads to a fresh file; any other failure goes up to Handle.
        if (!error.isDamage()) throw;
        Log::Warning("The embedded server's file was damaged and is kept as {}", Database::SetAside(_databaseFile));
        return _ledger.emplace(_databaseFile);
    }
}

int64_t GameApi::season() const {
    return SeasonAt(_clock.UtcNow());
}

}  // namespace ostrela
