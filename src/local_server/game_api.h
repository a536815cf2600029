#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "local_server/ledger.h"

namespace ostrela {

class Clock;
class Json;

// What the embedded server makes of each message. A player is known by the identifier of his device, and after his
// authorisation by a session that lasts as long as this object.
class GameApi {
public:
    struct Answer {
        // JSON with "code" and "data".
        std::string envelope;
        std::string newSession;
    };

    GameApi(std::string databaseFile, const Clock& clock) : _databaseFile(std::move(databaseFile)), _clock(clock) {}

    Answer Handle(const Json& message, const std::string& session);

private:
    nlohmann::json Dispatch(const Json& message, const std::string& session, std::string& newSession);
    nlohmann::json Authorize(const Json& message, std::string& newSession);
    nlohmann::json Save(int64_t player, const Json& message);
    nlohmann::json AddScore(int64_t player, const Json& message);
    nlohmann::json GetRanking(int64_t player, const Json& message);
    nlohmann::json GetMail(int64_t player);
    nlohmann::json AcceptMail(int64_t player, const Json& message);

    Ledger& ledger();
    int64_t season() const;

    std::string _databaseFile;
    const Clock& _clock;
    std::optional<Ledger> _ledger;
    std::map<std::string, int64_t> _playerOfSession;
};

// The season reward for a rank, from 1 for the winner to 6.
int RewardTier(int64_t rank);

}  // namespace ostrela
