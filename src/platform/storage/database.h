#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace ostrela {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool isDamage) : std::runtime_error(message), _isDamage(isDamage) {}

    // Whether the file's contents are at fault, rather than the disk or the right to use it.
    bool isDamage() const { return _isDamage; }

private:
    bool _isDamage;
};

// One SQLite file. Every operation throws DatabaseError when it fails.
class Database {
public:
    using Cell = std::variant<std::monostate, int64_t, double, std::string>;
    using Row = std::vector<Cell>;

    enum class Access {
        // Creates the file if need be. A write is safe from the death of the process once it has returned.
        ReadWrite,
        // For a disk without room for SQLite's shared index; reads the write-ahead log as well.
        ReadAlone,
        // For a directory in which nothing can be made; reads the main file only.
        ReadFrozen,
    };

    explicit Database(const std::string& file, Access access = Access::ReadWrite);

    // Runs one statement with its "?" filled from the arguments.
    std::vector<Row> Run(const char* sql, std::initializer_list<Cell> arguments = {});
    // Commits what `work` does, or nothing if it throws.
    void Transaction(const std::function<void()>& work);

    // Renames a damaged file and its log to names that are free, and returns the new one.
    static std::string SetAside(const std::string& file);

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace ostrela
