/*
 * Keeps players, records and scores in SQLite tables and turns result rows into plain structures.
 * The constructor makes the tables that the other statements rely on, down to the order of their
 * columns. Admit supplies the id under which records and scores are filed, and a score's row also
 * carries the mark that tells whether its season's reward was taken.
 */
#include "local_server/ledger.h"

namespace ostrela {
namespace {

// std::get throws when the cell holds another kind, so a column must be read as it was declared.
int64_t Integer(const Database::Cell& cell) {
    return std::get<int64_t>(cell);
}

const std::string& Text(const Database::Cell& cell) {
    return std::get<std::string>(cell);
}

}  // namespace

Ledger::Ledger(const std::string& file) : _database(file) {
    // Strict tables hold only the kinds that they declare.
    _database.Run(R"(CREATE TABLE IF NOT EXISTS players(id INTEGER PRIMARY KEY, device TEXT NOT NULL UNIQUE,
                     nickname TEXT NOT NULL, share_key TEXT NOT NULL) STRICT)");
    _database.Run(R"(CREATE TABLE IF NOT EXISTS records(player INTEGER PRIMARY KEY, experience INTEGER NOT NULL,
                     record TEXT NOT NULL) STRICT)");
    _database.Run(R"(CREATE TABLE IF NOT EXISTS scores(season INTEGER NOT NULL, player INTEGER NOT NULL,
                     score REAL NOT NULL, is_rewarded INTEGER NOT NULL, UNIQUE(season, player)) STRICT)");
}

Ledger::Player Ledger::Admit(const std::string& device, const std::string& nickname, const std::string& shareKeyIfNew) {
    // DO UPDATE, unlike DO NOTHING, returns a row for a known device too, so rows[0] is there in
    // both cases. The stored share key is not among the updated columns and stays.
    const auto rows = _database.Run(R"(INSERT INTO players(device, nickname, share_key) VALUES(?1, ?2, ?3)
                                       ON CONFLICT DO UPDATE SET nickname = iif(?2 = '', nickname, ?2)
                                       RETURNING id, share_key)",
                                    {device, nickname, shareKeyIfNew});
    return {Integer(rows[0][0]), Text(rows[0][1])};
}

std::optional<StoredRecord> Ledger::RecordOf(int64_t player) {
    const auto rows = _database.Run("SELECT experience, record FROM records WHERE player = ?", {player});
    if (rows.empty()) return std::nullopt;
    return StoredRecord{Integer(rows[0][0]), Text(rows[0][1])};
}

void Ledger::KeepRecord(int64_t player, const StoredRecord& record) {
    // Overwrites without comparing; GameApi::Save decides beforehand which record is to stay.
    _database.Run("REPLACE INTO records VALUES(?, ?, ?)", {player, record.experience, record.text});
}

void Ledger::KeepBestScore(int64_t season, int64_t player, float score) {
    // Scores of 40, 30 and 55 in turn leave 40, 40 and 55. A conflict changes the score alone, so
    // the row keeps its reward mark and its rowid, by which Standings settles ties.
    _database.Run("INSERT INTO scores VALUES(?1, ?2, ?3, 0) ON CONFLICT DO UPDATE SET score = max(score, ?3)",
                  {season, player, static_cast<double>(score)});
}

std::vector<Ledger::Standing> Ledger::Standings(int64_t season) {
    const auto rows = _database.Run(R"(SELECT player, nickname, score FROM scores JOIN players ON id = player
                                       WHERE season = ? ORDER BY score DESC, scores.rowid)",
                                    {season});
    std::vector<Standing> standings;
    standings.reserve(rows.size());
    for (const Database::Row& row : rows) {
        // The rank is the place in the list, so equal scores get different ranks: 9, 9 and 7
        // become 1, 2 and 3.
        standings.push_back({std::ssize(standings) + 1, Integer(row[0]), Text(row[1]), std::get<double>(row[2])});
    }
    return standings;
}

std::vector<int64_t> Ledger::UnrewardedSeasons(int64_t player, int64_t currentSeason) {
    // The strict comparison leaves out the running season, whose ranks can still change.
    const auto rows =
        _database.Run("SELECT season FROM scores WHERE player = ? AND season < ? AND NOT is_rewarded ORDER BY 1 DESC",
                      {player, currentSeason});
    std::vector<int64_t> seasons;
    seasons.reserve(rows.size());
    for (const Database::Row& row : rows) seasons.push_back(Integer(row[0]));
    return seasons;
}

void Ledger::MarkRewarded(int64_t season, int64_t player) {
    _database.Run("UPDATE scores SET is_rewarded = 1 WHERE season = ? AND player = ?", {season, player});
}

}  // namespace ostrela
