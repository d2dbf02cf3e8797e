#include "engine/preference_store.hpp"

#include <sqlite3.h>

#include <cstdlib>

#include "engine/clock.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {

PreferenceStore* g_current = nullptr;

enum ValueKind { kInt = 0, kFloat = 1, kString = 2 };

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// Checks that an opened file is a sound database; empty error when it is.
std::string CheckIntegrity(sqlite3* db) {
    std::string error;
    if (!Exec(db, "SELECT count(*) FROM sqlite_master", error)) return error;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(db);
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const char* answer = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (!answer || std::string(answer) != "ok")
            error = answer ? answer : "integrity check failed";
    } else {
        error = sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
    return error;
}

std::filesystem::path FreeAsidePath(const std::filesystem::path& file) {
    std::string base =
        file.string() + ".damaged-" + std::to_string(Clock::Current().UtcMilliseconds());
    std::filesystem::path candidate = base;
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(candidate, ec); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Moves a damaged store and its journal files aside. Returns the new path, or empty on failure.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    std::filesystem::path aside = FreeAsidePath(file);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) return {};
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file.string() + suffix;
        if (std::filesystem::exists(side, ec))
            std::filesystem::rename(side, aside.string() + suffix, ec);
    }
    return aside;
}

sqlite3* OpenDatabase(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

}  // namespace

PreferenceStore::PreferenceStore(sqlite3* db, std::filesystem::path file)
    : db_(db), file_(std::move(file)) {}

PreferenceStore::~PreferenceStore() {
    if (HasPendingChanges()) Commit();
    if (g_current == this) g_current = nullptr;
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    sqlite3_close(db_);
}

bool PreferenceStore::Prepare() {
    std::string error;
    const char* schema =
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
        "value) WITHOUT ROWID";
    if (!Exec(db_, schema, error)) return false;
    const char* upsert =
        "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
    return sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase_, nullptr) ==
               SQLITE_OK;
}

bool PreferenceStore::LoadAll(std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr) !=
        SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (!key) continue;
        switch (sqlite3_column_int(stmt, 1)) {
            case kInt:
                values_[key] = sqlite3_column_int(stmt, 2);
                break;
            case kFloat:
                values_[key] = static_cast<float>(sqlite3_column_double(stmt, 2));
                break;
            default: {
                const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
                values_[key] = std::string(text ? text : "");
            }
        }
    }
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
    sqlite3* db = nullptr;
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(db, ""));
    store->Prepare();
    return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);

    std::string problem;
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = OpenDatabase(file);
        if (!db) {
            problem = "cannot open";
        } else {
            std::unique_ptr<PreferenceStore> store(new PreferenceStore(db, file));
            problem = CheckIntegrity(db);
            std::string error;
            if (problem.empty() &&
                !Exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", error))
                problem = error;
            if (problem.empty() && !store->Prepare()) problem = sqlite3_errmsg(db);
            if (problem.empty()) store->LoadAll(problem);
            if (problem.empty()) return store;
            store->values_.clear();
        }
        if (attempt == 1) break;
        std::filesystem::path aside = MoveAside(file);
        if (aside.empty()) {
            LogError("Preference store \"" + file.string() + "\" is damaged (" + problem +
                     ") and could not be moved aside; keeping it untouched and using a store in "
                     "memory for this session");
            return OpenInMemory();
        }
        LogError("Preference store \"" + file.string() + "\" is damaged (" + problem +
                 "); moved it aside to \"" + aside.string() + "\" and started with an empty store");
    }
    LogError("Preference store \"" + file.string() + "\" cannot be created (" + problem +
             "); using a store in memory for this session");
    return OpenInMemory();
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(std::string(key));
    if (it == values_.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(std::string(key));
    if (it == values_.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(std::string(key));
    if (it == values_.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void PreferenceStore::Set(std::string_view key, Value value) {
    std::string k(key);
    values_[k] = value;
    pending_[std::move(k)] = std::move(value);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.count(std::string(key)) != 0;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    std::string k(key);
    if (values_.erase(k) == 0 && !pending_.count(k)) return;
    pending_[std::move(k)] = std::nullopt;
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    pending_.clear();
    deleteAllPending_ = true;
}

bool PreferenceStore::Commit() {
    if (!HasPendingChanges()) return true;
    std::string error;
    if (!Exec(db_, "BEGIN IMMEDIATE", error)) {
        LogError("Preference store: cannot begin a commit (" + error + "); will retry");
        return false;
    }
    bool ok = !deleteAllPending_ || Exec(db_, "DELETE FROM prefs", error);
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_stmt* stmt = value ? upsert_ : erase_;
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            if (const int* i = std::get_if<int>(&*value)) {
                sqlite3_bind_int(stmt, 2, kInt);
                sqlite3_bind_int(stmt, 3, *i);
            } else if (const float* f = std::get_if<float>(&*value)) {
                sqlite3_bind_int(stmt, 2, kFloat);
                sqlite3_bind_double(stmt, 3, *f);
            } else {
                const std::string& s = std::get<std::string>(*value);
                sqlite3_bind_int(stmt, 2, kString);
                sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) {
            error = sqlite3_errmsg(db_);
            ok = false;
        }
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    if (ok && !Exec(db_, "COMMIT", error)) ok = false;
    if (!ok) {
        std::string ignored;
        Exec(db_, "ROLLBACK", ignored);
        LogError("Preference store: commit failed (" + error +
                 "); changes kept for the next attempt");
        return false;
    }
    pending_.clear();
    deleteAllPending_ = false;
    return true;
}

PreferenceStore& PreferenceStore::Current() {
    if (g_current) return *g_current;
    static std::unique_ptr<PreferenceStore> fallback = OpenInMemory();
    return *fallback;
}

void PreferenceStore::SetCurrent(PreferenceStore* store) {
    g_current = store;
}

std::filesystem::path DefaultDataFolder(std::string_view game) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::filesystem::path(xdg) / std::string(game);
    const char* home = std::getenv("HOME");
    std::filesystem::path base =
        home && *home ? std::filesystem::path(home) : std::filesystem::path(".");
    return base / ".local" / "share" / std::string(game);
}

}  // namespace engine
