#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "local_server/stored_record.h"
#include "platform/storage/database.h"

namespace ostrela {

// The embedded server's file: its players, their saved games and their best score of each season. Every operation
// throws DatabaseError when it fails.
class Ledger {
public:
    struct Player {
        int64_t id;
        std::string shareKey;
    };

    struct Standing {
        int64_t rank;
        int64_t player;
        std::string nickname;
        double score;
    };

    explicit Ledger(const std::string& file);

    // The device's player, who is made on its first visit. An empty nickname leaves the known one.
    Player Admit(const std::string& device, const std::string& nickname, const std::string& shareKeyIfNew);

    std::optional<StoredRecord> RecordOf(int64_t player);
    void KeepRecord(int64_t player, const StoredRecord& record);

    void KeepBestScore(int64_t season, int64_t player, float score);
    // The best first; of equal scores, that of whoever entered the season first.
    std::vector<Standing> Standings(int64_t season);

    // The seasons before that one in which the player scored and whose reward he has not taken, the newest first.
    std::vector<int64_t> UnrewardedSeasons(int64_t player, int64_t currentSeason);
    void MarkRewarded(int64_t season, int64_t player);

private:
    Database _database;
};

}  // namespace ostrela
