/*
 * Wraps an SQLite connection so that failures become DatabaseError and values travel as Cell
 * variants. The constructor opens the file, checks its contents and, for read-write access, then
 * sets up the write-ahead log. Run prepares, binds, steps and finalizes one statement in a single
 * call, and Transaction groups several such calls.
 */
#include "platform/storage/database.h"

#include <filesystem>

#include <fmt/core.h>
#include <sqlite3.h>

#include "platform/base/text.h"

namespace ostrela {
namespace {

std::string FileUri(const std::string& file, Database::Access access) {
    // Indexed by Access, so the order must match that of the enum.
    constexpr const char* kQueries[] = {"mode=rwc", "mode=rw", "mode=ro&immutable=1"};
    const std::string path = std::filesystem::absolute(file).string();
    // The percent sign goes first, or it would escape the escapes: "a?b" becomes "a%3fb", which a
    // later pass would turn into "a%253fb".
    const std::string escaped = ReplaceAll(ReplaceAll(ReplaceAll(path, "%", "%25"), "?", "%3f"), "#", "%23");
    return fmt::format("file://{}?{}", escaped, kQueries[static_cast<int>(access)]);
}

int BindCell(sqlite3_stmt* statement, int place, const Database::Cell& cell) {
    if (const auto* integer = std::get_if<int64_t>(&cell)) return sqlite3_bind_int64(statement, place, *integer);
    if (const auto* real = std::get_if<double>(&cell)) return sqlite3_bind_double(statement, place, *real);
    if (const auto* text = std::get_if<std::string>(&cell)) {
        // SQLITE_STATIC means that SQLite does not copy the text. That holds because the arguments
        // of Run outlive its statement.
        return sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, place);
}

Database::Cell ReadCell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string(text, sqlite3_column_bytes(statement, column));
        }
        // NULL and blobs both come back as the empty cell.
        default: return {};
    }
}

}  // namespace

Database::Database(const std::string& file, Access access) : _connection(nullptr, &sqlite3_close) {
    sqlite3* connection = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;
    const int result = sqlite3_open_v2(FileUri(file, access).c_str(), &connection, flags, nullptr);
    // SQLite can hand out a connection even when opening fails. It is owned before the check, so
    // that it gets closed and Check can read its message.
    _connection.reset(connection);
    Check(result);
    // Set before the first read, since exclusive locking is what lets SQLite read the log without
    // the shared index.
    if (access == Access::ReadAlone) Run("PRAGMA locking_mode=EXCLUSIVE");

    // Before anything is written, and without folding the log into a file that may turn out to be damaged.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (Run("PRAGMA quick_check(1)") != std::vector<Row>{{"ok"}}) throw DatabaseError("the file is damaged", true);
    if (access != Access::ReadWrite) return;
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    Run("PRAGMA journal_mode=WAL");
    // With the log, a commit survives the death of the process, but a power cut may undo the
    // latest ones.
    Run("PRAGMA synchronous=NORMAL");
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    // A plain error from our fixed statements means that the tables are not ours.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errmsg(_connection.get()), isDamage);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Cell> arguments) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    // Owned from here on, so the statement is finalized even if a bind or a step throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, &sqlite3_finalize);
    for (int place = 1; const Cell& argument : arguments) Check(BindCell(statement, place++, argument));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(statement); ++i) row.push_back(ReadCell(statement, i));
    }
    Check(result);
    return rows;
}

void Database::Transaction(const std::function<void()>& work) {
    // Takes the write lock at once, not at the first write. It stands outside the try because a
    // failed BEGIN leaves nothing to roll back.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Called directly and its result ignored, because Run could throw and replace the error
        // that is on its way out.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::string Database::SetAside(const std::string& file) {
    std::error_code error;
    std::string aside = file + ".damaged";
    for (int number = 2; std::filesystem::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", file, number);
    }
    std::filesystem::rename(file, aside, error);
    if (error) throw DatabaseError(error.message(), false);
    // The log must leave with its file, or SQLite could apply it to the new one made under the old
    // name. Either companion may be absent, so errors are ignored.
    for (const char* companion : {"-wal", "-shm"}) std::filesystem::rename(file + companion, aside + companion, error);
    return aside;
}

}  // namespace ostrela
