#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ostrela {

class Database;

// Integers, floats and texts under text keys, kept in a directory's settings.db: the saved game's in the data
// directory, and others in folders of their own below it. A value survives the process being killed from the moment its
// write returns. A missing value, or one of another kind, reads as the default.
//
// The game goes on whatever happens to the file: a damaged one is set aside, and values that cannot be written are
// held in memory and written with the next write that succeeds, also when the file could not be opened for writing.
class SettingsStore {
public:
    enum class Trouble { Damaged, Unwritable };

    // Makes the directory if need be. It is a fault when another game is using it.
    explicit SettingsStore(const std::string& directory);
    ~SettingsStore();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetText(std::string_view key, std::string_view value);
    // In order, whatever the kind of their values.
    std::vector<std::string> KeysStartingWith(std::string_view prefix) const;

    // The writes that `write` makes are stored together or not at all. Groups may nest.
    void WriteTogether(const std::function<void()>& write);

    // Whether every value set is in the file.
    bool IsSaved() const { return _unwritten.empty(); }

    // What the player has yet to be told; each kind of trouble is handed out once.
    std::optional<Trouble> TakeTrouble();

private:
    using Value = std::variant<int64_t, double, std::string>;
    class DirectoryLock;

    void Open(const std::string& file);
    bool Reopen();
    void ReadAll(Database& database);
    void Set(std::string_view key, Value value);
    void Flush();
    void Report(Trouble trouble, std::string_view message);
    template <class Kind>
    const Kind* Find(std::string_view key) const;

    std::string _file;
    std::unique_ptr<DirectoryLock> _lock;
    std::unique_ptr<Database> _database;
    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string> _unwritten;
    int _groupDepth = 0;
    std::set<Trouble> _reported;
    std::set<Trouble> _untold;
};

// The running game's store.
SettingsStore& Store();

}  // namespace ostrela
