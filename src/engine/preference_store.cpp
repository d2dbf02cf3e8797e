#include "engine/preference_store.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/clock.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {

PreferenceStore* g_current = nullptr;

enum ValueKind { kInt = 0, kFloat = 1, kString = 2 };

const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "value) WITHOUT ROWID";

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// What keeps an opened store file from being used as it is.
struct Problem {
    enum Kind {
        kNone,
        kDamaged,   // not a database, or fails the integrity check: moved aside
        kForeign,   // a sound database of another program: moved aside
        kMiskeyed,  // our table, but its unique keys are not the store's: rebuilt after a copy
        kReadOnly,  // cannot be written here: read instead
        kInUse,     // still locked by another connection after the wait: left alone
        kOther,     // I/O, permission and any other error: left alone
    };
    Kind kind = kNone;
    std::string text;

    bool Ok() const { return kind == kNone; }
};

// Sorts a failed SQLite call by what it means for the file. Only the codes that say the bytes
// themselves are wrong count as damage: locks, permissions and I/O errors say nothing of the file.
Problem ProblemOf(int rc, std::string text) {
    switch (rc & 0xff) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE:
            return {};
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return {Problem::kDamaged, std::move(text)};
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
            return {Problem::kReadOnly, std::move(text)};
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return {Problem::kInUse, std::move(text)};
        default:
            return {Problem::kOther, std::move(text)};
    }
}

Problem LastProblem(sqlite3* db) {
    return ProblemOf(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
}

Problem Run(sqlite3* db, const char* sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    Problem problem = ProblemOf(rc, message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    return problem;
}

// Runs a query and collects the text of the first column of every row.
Problem Column(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return LastProblem(db);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        rows.emplace_back(text ? text : "");
    }
    Problem problem = rc == SQLITE_DONE ? Problem{} : LastProblem(db);
    sqlite3_finalize(stmt);
    return problem;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : ", ") + part;
    return out;
}

// True when the unique index named by `i.name` holds the key column unique as it is compared.
const char* const kHoldsTheKey =
    "EXISTS (SELECT 1 FROM pragma_index_xinfo(i.name) AS c "
    "WHERE c.key AND c.name = 'key' AND c.coll = 'BINARY' COLLATE NOCASE)";

bool HasRowids(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    const bool prepared =
        sqlite3_prepare_v2(db, "SELECT rowid FROM prefs", -1, &stmt, nullptr) == SQLITE_OK;
    sqlite3_finalize(stmt);
    return prepared;
}

// Checks that the table "prefs" holds each key once and nothing else unique, which the store's
// writes rely on. A table that does not can be rebuilt when its rowids tell the latest row of a
// key.
Problem InspectKeys(sqlite3* db) {
    std::vector<std::string> keyIndexes, otherUnique;
    const std::string keyIndex =
        std::string(
            "SELECT name FROM pragma_index_list('prefs') AS i WHERE i.\"unique\" AND "
            "NOT i.partial AND "
            "(SELECT count(*) FROM pragma_index_xinfo(i.name) WHERE key) = 1 AND ") +
        kHoldsTheKey;
    if (Problem p = Column(db, keyIndex.c_str(), keyIndexes); !p.Ok()) return p;
    const std::string other =
        std::string(
            "SELECT '\"' || name || '\"' FROM pragma_index_list('prefs') AS i "
            "WHERE i.\"unique\" AND NOT ") +
        kHoldsTheKey;
    if (Problem p = Column(db, other.c_str(), otherUnique); !p.Ok()) return p;
    if (!keyIndexes.empty() && otherUnique.empty()) return {};

    std::string found;
    if (keyIndexes.empty()) {
        if (!HasRowids(db))
            return {Problem::kForeign,
                    "its table \"prefs\" does not keep its keys unique and has no rowids to tell "
                    "the latest row of a key"};
        std::vector<std::string> held;
        const char* twice =
            "SELECT count(*) FROM (SELECT 1 FROM prefs WHERE key IS NOT NULL "
            "GROUP BY CAST(key AS TEXT) HAVING count(*) > 1)";
        if (Problem p = Column(db, twice, held); !p.Ok()) return p;
        found = "does not keep its keys unique";
        if (!held.empty() && held[0] != "0")
            found += " (" + held[0] + (held[0] == "1" ? " key" : " keys") + " held more than once)";
    }
    if (!otherUnique.empty())
        found += (found.empty() ? "" : " and ") + std::string("holds other columns unique (") +
                 Joined(otherUnique) + ")";
    return {Problem::kMiskeyed, "its table \"prefs\" " + found};
}

// Checks, with reads only, that an opened file is a sound database that is empty or holds our
// table, indexes on it and the objects SQLite keeps for itself ("sqlite_" names, such as the
// statistics of ANALYZE), and nothing else.
Problem Inspect(sqlite3* db) {
    std::vector<std::string> rows;
    if (Problem p = Column(db, "PRAGMA quick_check", rows); !p.Ok()) return p;
    if (rows.size() != 1 || rows[0] != "ok")
        return {Problem::kDamaged, rows.empty() ? "integrity check failed" : Joined(rows)};
    rows.clear();
    const char* others =
        "SELECT type || ' \"' || name || '\"' FROM sqlite_master "
        "WHERE NOT (type = 'table' AND name = 'prefs') "
        "AND NOT (type = 'index' AND tbl_name = 'prefs') "
        "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'";
    if (Problem p = Column(db, others, rows); !p.Ok()) return p;
    if (!rows.empty()) return {Problem::kForeign, "it holds " + Joined(rows)};
    if (Problem p = Column(db, "SELECT name FROM pragma_table_info('prefs')", rows); !p.Ok())
        return p;
    if (rows.empty()) return {};
    if (Joined(rows) != "key, kind, value")
        return {Problem::kForeign, "its table \"prefs\" has the columns " + Joined(rows)};
    return InspectKeys(db);
}

std::filesystem::path FreeAsidePath(const std::filesystem::path& file, const char* label) {
    std::string base =
        file.string() + "." + label + "-" + std::to_string(Clock::Current().UtcMilliseconds());
    std::filesystem::path candidate = base;
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(candidate, ec); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Moves a store file and its journal files aside. Returns the new path, or empty on failure.
std::filesystem::path MoveAside(const std::filesystem::path& file, const char* label) {
    std::filesystem::path aside = FreeAsidePath(file, label);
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

void RemoveCopy(const std::filesystem::path& copy) {
    std::error_code ignored;
    std::filesystem::remove(copy, ignored);
    std::filesystem::remove(copy.string() + "-wal", ignored);
}

// Copies a store file and its write-ahead log aside. Returns the copy's path, or empty on failure.
std::filesystem::path CopyAside(const std::filesystem::path& file, const char* label,
                                std::error_code& ec) {
    std::filesystem::path aside = FreeAsidePath(file, label);
    std::filesystem::copy_file(file, aside, ec);
    const std::filesystem::path wal = file.string() + "-wal";
    if (!ec && std::filesystem::exists(wal, ec))
        std::filesystem::copy_file(wal, aside.string() + "-wal", ec);
    if (!ec) return aside;
    RemoveCopy(aside);
    return {};
}

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

// Rebuilds a miskeyed table in the current schema, keeping one row per key: the latest written, the
// one with the last rowid. It runs in the transaction the open holds, after a copy of the file is
// put aside; a store that cannot be copied or rebuilt is left as it was, to be read instead.
Problem Rekey(const std::filesystem::path& file, sqlite3* db, const std::string& found) {
    std::error_code ec;
    const std::filesystem::path copy = CopyAside(file, "before-rebuild", ec);
    if (copy.empty())
        return {Problem::kReadOnly,
                found + ", and it cannot be copied aside (" + ec.message() + ")"};
    const std::string kept =
        std::string(
            "CREATE TEMP TABLE kept AS SELECT CAST(key AS TEXT) AS key, "
            "ifnull(kind, 0) AS kind, value FROM main.prefs WHERE key IS NOT NULL") +
        (HasRowids(db) ? " AND rowid IN (SELECT max(rowid) FROM main.prefs "
                         "WHERE key IS NOT NULL GROUP BY CAST(key AS TEXT))"
                       : "");
    Problem p = Run(db, kept.c_str());
    if (p.Ok()) p = Run(db, "DROP TABLE main.prefs");
    if (p.Ok()) p = Run(db, kSchema);
    if (p.Ok())
        p = Run(db,
                "INSERT OR REPLACE INTO main.prefs SELECT key, kind, value FROM temp.kept; "
                "DROP TABLE temp.kept");
    if (!p.Ok()) {
        RemoveCopy(copy);
        return {Problem::kReadOnly, found + ", and it cannot be rebuilt (" + p.text + ")"};
    }
    LogWarning("Preference store " + Quoted(file) + ": " + found + "; copied the file to " +
               Quoted(copy) + " and rebuilt the table, keeping the latest value of each key");
    return {};
}

// Opens the file for writing and takes the lock of its first transaction, which exclusive locking
// mode keeps until the connection closes: no other connection reads or writes the file meanwhile.
Problem TakeForWriting(const std::filesystem::path& file, sqlite3*& db) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr); rc != SQLITE_OK)
        return ProblemOf(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    if (sqlite3_db_readonly(db, "main") == 1) return {Problem::kReadOnly, "the file is read-only"};
    return Run(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE");
}

// Opens the file for writing, held by this connection alone, waits up to `wait` for another
// connection to let go of it, checks it before anything is written to it and switches it to WAL.
//
// The wait closes the connection between tries: a connection waiting inside SQLite keeps its
// shared lock while it waits for the exclusive one, so two games starting at once would each wait
// for the other and both give up. The pause between tries varies (from SQLite's own random source,
// which the game's random numbers do not depend on) so that two waiting games fall out of step.
Problem OpenForWriting(const std::filesystem::path& file, std::chrono::milliseconds wait,
                       sqlite3*& db) {
    Problem taken = TakeForWriting(file, db);
    for (long long waited = 0; taken.kind == Problem::kInUse && waited < wait.count();) {
        sqlite3_close(db);
        db = nullptr;
        unsigned char jitter = 0;
        sqlite3_randomness(1, &jitter);
        const int pause = 5 + jitter % 16;
        sqlite3_sleep(pause);
        waited += pause;
        taken = TakeForWriting(file, db);
    }
    if (!taken.Ok()) return taken;
    Problem found = Inspect(db);
    if (found.kind == Problem::kMiskeyed) found = Rekey(file, db, found.text);
    if (!found.Ok()) return found;
    if (Problem p = Run(db, "COMMIT"); !p.Ok()) return p;
    std::vector<std::string> mode;
    if (Problem p = Column(db, "PRAGMA journal_mode=WAL", mode); !p.Ok()) return p;
    if (mode.size() != 1 || mode[0] != "wal")
        return {Problem::kReadOnly, "cannot switch the file to WAL mode"};
    return Run(db, "PRAGMA synchronous=NORMAL");
}

// SQLite file names in URI form: the characters that start a query or a fragment are escaped.
std::string UriPath(const std::filesystem::path& file) {
    std::string out;
    for (char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            const char* hex = "0123456789abcdef";
            out += '%';
            out += hex[(c >> 4) & 0xf];
            out += hex[c & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

// Opens the file for reading only. Without changes waiting in its WAL the main file is the whole
// store and is read as immutable: no lock and no side files, which a read-only folder could not
// hold anyway.
Problem OpenForReading(const std::filesystem::path& file, std::chrono::milliseconds wait,
                       sqlite3*& db) {
    std::error_code ec;
    const std::uintmax_t walSize = std::filesystem::file_size(file.string() + "-wal", ec);
    const bool walHasChanges = !ec && walSize > 0;
    const std::string uri = "file:" + UriPath(file) + (walHasChanges ? "" : "?immutable=1");
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    Problem problem;
    if (int rc = sqlite3_open_v2(uri.c_str(), &db, flags, nullptr); rc != SQLITE_OK) {
        problem = ProblemOf(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    } else {
        sqlite3_busy_timeout(db, static_cast<int>(wait.count()));
        problem = Inspect(db);
        if (problem.kind == Problem::kMiskeyed) problem = {};  // read as it is: nothing is written
    }
    if (problem.kind == Problem::kReadOnly) problem.kind = Problem::kOther;
    return problem;
}

std::string Seconds(std::chrono::milliseconds wait) {
    std::string text = std::to_string(static_cast<double>(wait.count()) / 1000.0);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text + " s";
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
    if (!Exec(db_, kSchema, error)) return false;
    const char* upsert =
        "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
    return sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase_, nullptr) ==
               SQLITE_OK;
}

int PreferenceStore::LoadAll() {
    sqlite3_stmt* stmt = nullptr;
    if (int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr);
        rc != SQLITE_OK)
        return rc;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (!key) continue;
        switch (sqlite3_column_int(stmt, 1)) {
            case kInt: {
                const sqlite3_int64 stored = sqlite3_column_int64(stmt, 2);
                const int read = static_cast<int>(std::clamp<sqlite3_int64>(
                    stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
                if (read != stored)
                    LogWarning("Preference store " + Quoted(file_) + ": \"" + key + "\" holds " +
                               std::to_string(stored) + ", past the range of an int; read as " +
                               std::to_string(read));
                values_[key] = read;
                break;
            }
            case kFloat:
                values_[key] = static_cast<float>(sqlite3_column_double(stmt, 2));
                break;
            default: {
                const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
                values_[key] = std::string(text ? text : "");
            }
        }
    }
    sqlite3_finalize(stmt);
    return rc;
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
    sqlite3* db = nullptr;
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(db, ""));
    store->Prepare();
    return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenFile(const std::filesystem::path& file,
                                                           std::chrono::milliseconds lockWait) {
    std::error_code ec;
    if (const std::filesystem::path folder = file.parent_path(); !folder.empty()) {
        if (std::filesystem::exists(folder, ec) && !std::filesystem::is_directory(folder, ec)) {
            LogError("Data folder " + Quoted(folder) +
                     " is a file, not a folder; using a store in memory: progress will not be "
                     "saved");
            return OpenInMemory();
        }
        std::filesystem::create_directories(folder, ec);
    }

    Problem problem;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const bool existed = std::filesystem::exists(file, ec);
        sqlite3* db = nullptr;
        problem = OpenForWriting(file, lockWait, db);
        std::string readOnlyReason;
        if (problem.kind == Problem::kReadOnly && existed) {
            sqlite3_close(db);
            db = nullptr;
            readOnlyReason = problem.text;
            problem = OpenForReading(file, lockWait, db);
        }
        std::unique_ptr<PreferenceStore> store(new PreferenceStore(db, file));
        store->readOnly_ = !readOnlyReason.empty();
        if (problem.Ok() && !store->readOnly_ && !store->Prepare()) problem = LastProblem(db);
        if (problem.Ok()) problem = ProblemOf(store->LoadAll(), sqlite3_errmsg(db));
        if (problem.Ok()) {
            if (store->readOnly_)
                LogWarning("Preference store " + Quoted(file) + " cannot be written (" +
                           readOnlyReason +
                           "); the saved game is loaded, but progress will not be saved");
            return store;
        }
        store.reset();
        if (problem.kind == Problem::kInUse) {
            LogError("Preference store " + Quoted(file) +
                     " is in use by another process (is the game already running on this data "
                     "folder?): still locked after waiting " +
                     Seconds(lockWait) + " (" + problem.text + "); left it untouched");
            return nullptr;
        }
        if (problem.kind != Problem::kDamaged && problem.kind != Problem::kForeign) {
            if (!existed) break;  // there was no store, and none can be made here
            LogError("Preference store " + Quoted(file) + " cannot be read (" + problem.text +
                     "); left it untouched");
            return nullptr;
        }
        if (attempt == 1) break;
        const bool foreign = problem.kind == Problem::kForeign;
        const std::string what = foreign ? "is not a store of this game (" + problem.text + ")"
                                         : "is damaged (" + problem.text + ")";
        const std::filesystem::path aside = MoveAside(file, foreign ? "foreign" : "damaged");
        if (aside.empty()) {
            LogError("Preference store " + Quoted(file) + " " + what +
                     " and could not be moved aside; keeping it untouched and using a store in "
                     "memory: progress will not be saved");
            return OpenInMemory();
        }
        LogError("Preference store " + Quoted(file) + " " + what +
                 "; moved it aside untouched to " + Quoted(aside) +
                 " and started with an empty store");
    }
    LogError("Preference store " + Quoted(file) + " cannot be created (" + problem.text +
             "); using a store in memory: progress will not be saved");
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

namespace {
// The same type and the same value to the bit: writing it again would change nothing.
bool SameValue(const PreferenceStore::Value& a, const PreferenceStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a))
        return std::memcmp(f, &std::get<float>(b), sizeof(float)) == 0;
    return a == b;
}
}  // namespace

void PreferenceStore::Set(std::string_view key, Value value) {
    std::string k(key);
    // A value set again as it stands is no change, and leaves nothing to commit.
    if (auto it = values_.find(k); it != values_.end() && SameValue(it->second, value)) return;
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
    if (readOnly_) {  // the open said that progress will not be saved
        pending_.clear();
        deleteAllPending_ = false;
        return false;
    }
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

std::uint64_t PreferenceStore::Fingerprint() const {
    // FNV-1a over the keys in order, each followed by its type and the bytes of its value.
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash ^= bytes[i];
            hash *= 1099511628211ull;
        }
    };
    std::vector<const std::pair<const std::string, Value>*> entries;
    entries.reserve(values_.size());
    for (const auto& entry : values_)
        entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(),
              [](const auto* a, const auto* b) { return a->first < b->first; });
    for (const auto* entry : entries) {
        mix(entry->first.data(), entry->first.size() + 1);  // with its terminating zero
        const unsigned char type = static_cast<unsigned char>(entry->second.index());
        mix(&type, 1);
        if (const int* i = std::get_if<int>(&entry->second)) {
            const std::int32_t value = *i;
            mix(&value, sizeof value);
        } else if (const float* f = std::get_if<float>(&entry->second)) {
            mix(f, sizeof *f);
        } else {
            const std::string& text = std::get<std::string>(entry->second);
            const std::uint64_t size = text.size();
            mix(&size, sizeof size);
            mix(text.data(), text.size());
        }
    }
    return hash;
}

}  // namespace engine
