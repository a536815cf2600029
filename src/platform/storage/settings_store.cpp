/*
 * Keeps settings in memory and writes each change through to settings.db. Getters read _values
 * alone; setters go through Set, which marks the key in _unwritten and calls Flush. When the file
 * cannot be written, the store goes on from memory and later flushes try again. Trouble is logged
 * once per kind and held until TakeTrouble hands it out.
 */
#include "platform/storage/settings_store.h"

#include <cerrno>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/base/fault.h"
#include "platform/base/log.h"
#include "platform/storage/database.h"

namespace ostrela {
namespace {

// The value column has no type, so SQLite gives back integers, reals and texts as they were
// stored. Find relies on that to tell them apart.
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)";

bool IsEmptyFile(const std::string& file) {
    std::error_code error;
    // A missing file sets the error and so does not count as empty.
    return std::filesystem::file_size(file, error) == 0 && !error;
}

// A file that this makes but cannot write is removed again, so that an empty file is never the store's own.
std::unique_ptr<Database> OpenForWriting(const std::string& file) {
    std::error_code ignored;
    const bool isNew = !std::filesystem::exists(file, ignored);
    try {
        auto database = std::make_unique<Database>(file);
        database->Run(kCreateTable);
        return database;
    } catch (const DatabaseError&) {
        // A file that was there before, or that has contents by now, is left alone.
        if (isNew && IsEmptyFile(file)) std::filesystem::remove(file, ignored);
        throw;
    }
}

}  // namespace

// The directory itself is locked, which needs no right to write and ends with the process however that ends.
class SettingsStore::DirectoryLock {
public:
    explicit DirectoryLock(const std::string& directory)
        : _descriptor(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        // Only a lock held elsewhere stops the start. If the directory cannot be opened or locked
        // for another reason, the store goes on without a lock. A second store on the same
        // directory in this process is refused too, as it opens a descriptor of its own.
        if (_descriptor < 0 || flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(_descriptor);
        throw Fault("Ostrela is already running with the data in {}; close it, or choose another --data-dir",
                    directory);
    }
    ~DirectoryLock() {
        if (_descriptor >= 0) close(_descriptor);
    }
    // A copy would close the same descriptor twice.
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int _descriptor;
};

SettingsStore::SettingsStore(const std::string& directory) {
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    // Locked before the file is looked at, so that two processes do not set aside or create it at
    // the same time.
    _lock = std::make_unique<DirectoryLock>(directory);

    _file = directory + "/settings.db";
    try {
        try {
            // SQLite would take it for a new file and read no log beside it. The store never leaves one behind.
            if (IsEmptyFile(_file)) throw DatabaseError("the file is empty", true);
            Open(_file);
        } catch (const DatabaseError& error) {
            // A full disk or a missing right says nothing against the contents, so the file stays
            // in place and the outer handler tries to read it.
            if (!error.isDamage()) throw;
            // If the renaming fails, its DatabaseError also goes to the outer handler, and Damaged
            // is not reported.
            Report(Trouble::Damaged, fmt::format("{}: {}; kept as {}", _file, error.what(), Database::SetAside(_file)));
            Open(_file);
        }
    } catch (const DatabaseError& error) {
        Report(Trouble::Unwritable, fmt::format("{}: {}; progress is kept until it can be saved", _file, error.what()));
        // ReadAlone comes first because it sees the log too; ReadFrozen may miss the latest
        // changes. If both fail, the store starts empty. Either way _database stays null, which
        // makes Flush try to reopen the file.
        for (const auto access : {Database::Access::ReadAlone, Database::Access::ReadFrozen}) {
            try {
                Database database(_file, access);
                ReadAll(database);
                break;
            } catch (const DatabaseError& readError) {
                Log::Debug("{} cannot be read either: {}", _file, readError.what());
            }
        }
    }
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::Open(const std::string& file) {
    auto database = OpenForWriting(file);
    ReadAll(*database);
    // Set last, so a file that opens but cannot be read does not become the one that is written
    // to.
    _database = std::move(database);
}

void SettingsStore::ReadAll(Database& database) {
    for (const Database::Row& row : database.Run("SELECT key, value FROM settings")) {
        const auto* key = std::get_if<std::string>(&row[0]);
        // Rows whose key is not text are passed over, and so are values that are NULL or blobs.
        if (!key) continue;
        if (const auto* integer = std::get_if<int64_t>(&row[1])) _values[*key] = *integer;
        if (const auto* real = std::get_if<double>(&row[1])) _values[*key] = *real;
        if (const auto* text = std::get_if<std::string>(&row[1])) _values[*key] = *text;
    }
}

template <class Kind>
const Kind* SettingsStore::Find(std::string_view key) const {
    const auto found = _values.find(key);
    // Null for a missing key and also for a value of another kind, so GetInt on a key set by
    // SetFloat gives the fallback.
    return found == _values.end() ? nullptr : std::get_if<Kind>(&found->second);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int64_t>(key);
    // A stored 3000000000 does not fit a 32-bit int and gives the fallback instead of a wrapped
    // number.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string SettingsStore::GetText(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::vector<std::string> SettingsStore::KeysStartingWith(std::string_view prefix) const {
    std::vector<std::string> keys;
    // Keys are sorted, so those that share a prefix stand together and the walk can stop at the
    // first that lacks it.
    for (auto entry = _values.lower_bound(prefix); entry != _values.end() && entry->first.starts_with(prefix);
         ++entry) {
        keys.push_back(entry->first);
    }
    return keys;
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, int64_t{value});
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, static_cast<double>(value));
}

void SettingsStore::SetText(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void SettingsStore::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = _values.try_emplace(std::string(key), value);
    // A new key already holds the value here, yet it must still be written, hence the test of
    // isNew. Setting an unchanged value costs no write.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    _unwritten.insert(entry->first);
    Flush();
}

// Holds back the flushes of the setters until the outermost group ends, so that its changes share
// one transaction. In a nested group the depth goes from 2 to 1 and Flush returns; at 0 it writes.
// If the work throws, values and marks return to what they were when this group began.
void SettingsStore::WriteTogether(const std::function<void()>& write) {
    auto valuesBefore = _values;
    auto unwrittenBefore = _unwritten;
    ++_groupDepth;
    try {
        write();
    } catch (...) {
        --_groupDepth;
        _values = std::move(valuesBefore);
        _unwritten = std::move(unwrittenBefore);
        throw;
    }
    --_groupDepth;
    Flush();
}

// A disk that was full at the start may have room by now. The values read at the start are already in the file.
bool SettingsStore::Reopen() {
    try {
        _database = OpenForWriting(_file);
        return true;
    } catch (const DatabaseError& error) {
        Log::Debug("{} cannot be written yet: {}", _file, error.what());
        return false;
    }
}

void SettingsStore::Flush() {
    // Reopening is tried last, when there is something to write and no group is open.
    if (_groupDepth > 0 || _unwritten.empty() || (!_database && !Reopen())) return;
    try {
        _database->Transaction([this] {
            // The set holds keys, not changes, so a key that was set three times since the last
            // flush is written once, with its latest value.
            for (const std::string& key : _unwritten) {
                const auto cell = std::visit([](const auto& value) { return Database::Cell(value); }, _values.at(key));
                _database->Run("INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)", {key, cell});
            }
        });
        // Cleared only after the commit. After a failure the keys stay marked, and the next flush
        // writes them along with its own.
        _unwritten.clear();
    } catch (const DatabaseError& error) {
        Report(Trouble::Unwritable, fmt::format("Progress cannot be saved: {}", error.what()));
    }
}

void SettingsStore::Report(Trouble trouble, std::string_view message) {
    // _reported remembers each kind for good, while _untold gives it up once it is taken. A disk
    // that fails on every write thus yields one log entry and one notice.
    if (!_reported.insert(trouble).second) return;
    _untold.insert(trouble);
    Log::Error("{}", message);
}

std::optional<SettingsStore::Trouble> SettingsStore::TakeTrouble() {
    if (_untold.empty()) return std::nullopt;
    return _untold.extract(_untold.begin()).value();
}

}  // namespace ostrela
