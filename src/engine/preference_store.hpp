#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The player's saved state: integers, floats and strings by key.
//
// Reads are served from memory. Changes are kept as pending until Commit(), which writes them all
// in one SQLite transaction (the engine commits at the end of every frame that changed something
// and at Save()), so a crash loses at most the last frame and never leaves half a frame behind.
class PreferenceStore {
  public:
    using Value = std::variant<int, float, std::string>;

    // A store backed by an SQLite file (WAL mode), held by this store alone until it closes: a
    // second store on the same file, in this process or another, waits up to `lockWait` for it.
    //
    // Only a file that is not a database, fails the integrity check or is a database of another
    // program is moved aside (never changed or overwritten), with a log line naming both paths,
    // and the store starts empty. Indexes on the store's table and the objects SQLite adds by
    // itself (such as the statistics of ANALYZE) are kept and used. A store whose table no longer
    // holds each key once, or holds other columns unique, is first copied aside and then rebuilt in
    // one transaction to the current schema, keeping the latest row written of each key, with a
    // log line naming the copy. Nothing else moves a file aside:
    // - a store that cannot be written here, or whose table needs a rebuild that cannot be made,
    //   is loaded read-only, and a log line says that progress will not be saved (its commits
    //   write nothing and return false);
    // - a store still locked after the wait, or one that cannot be read, is left untouched and
    //   nothing is returned, with a log line naming the error;
    // - when no store can be created (the data folder is a file or is not writable), the store is
    //   one in memory, with a log line saying so.
    static std::unique_ptr<PreferenceStore> OpenFile(
        const std::filesystem::path& file,
        std::chrono::milliseconds lockWait = std::chrono::seconds(5));
    // A store backed by a private in-memory database.
    static std::unique_ptr<PreferenceStore> OpenInMemory();

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A value stored under another type reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Commits pending changes now.
    void Save() { Commit(); }

    bool HasPendingChanges() const { return deleteAllPending_ || !pending_.empty(); }
    // Writes every pending change in one transaction. On a write failure the changes stay pending
    // for the next attempt and the failure is logged. Returns false on failure.
    bool Commit();

    std::size_t Count() const { return values_.size(); }
    // A 64-bit fingerprint of every value held (pending changes included): equal for stores that
    // hold the same keys with the same typed values, whatever order they were written in.
    std::uint64_t Fingerprint() const;
    const std::filesystem::path& File() const { return file_; }

    // The store the game's code uses; an in-memory one until the host installs another.
    static PreferenceStore& Current();
    // Installs `store` (not owned); nullptr restores the built-in in-memory store.
    static void SetCurrent(PreferenceStore* store);

  private:
    PreferenceStore(sqlite3* db, std::filesystem::path file);
    bool Prepare();
    // Reads every stored value; returns the SQLite result code of the read.
    int LoadAll();
    void Set(std::string_view key, Value value);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::filesystem::path file_;
    std::unordered_map<std::string, Value> values_;
    // Keys changed since the last commit; nothing = deleted.
    std::unordered_map<std::string, std::optional<Value>> pending_;
    bool deleteAllPending_ = false;
    bool readOnly_ = false;
};

// The player's data folder: $XDG_DATA_HOME/<game>, else ~/.local/share/<game>.
std::filesystem::path DefaultDataFolder(std::string_view game);

}  // namespace engine
