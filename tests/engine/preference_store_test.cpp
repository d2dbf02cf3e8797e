/*
 * Exercises PreferenceStore against real files: round trips, killed writers, damaged or foreign
 * databases, locks, file permissions and out-of-range integers. The fixture gives each test its
 * own folder; a test prepares a file there, often with raw SQLite or file operations, opens it as
 * a store, then checks values, log lines and files set aside. Child processes play a second game,
 * a writer to be killed or a user without root rights, and answer through pipes, exit status and
 * the file, because a fork shares no ordinary memory with its parent. The Logger console is shared
 * by the whole process, so tests clear it before the open they judge.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>
#include <utility>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep runs side by side, and tests within one run, out
        // of each other's files.
        dir = fs::temp_directory_path() /
              ("prefs-test-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died before TearDown may have left a folder under the same name, and its
        // files would be counted by AsideFiles().
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "prefs.db";
    }
    void TearDown() override {
        // A test may have taken the write right from the folder, and without it the entries inside
        // cannot be deleted.
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }

    // Lists the databases put aside under any of the three labels. A "-wal" or "-shm" companion is
    // skipped, so a database moved together with its log counts as one entry.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(dir))
            if ((entry.path().filename().string().find(".damaged-") != std::string::npos ||
                 entry.path().filename().string().find(".foreign-") != std::string::npos ||
                 entry.path().filename().string().find(".before-rebuild-") != std::string::npos) &&
                entry.path().extension() != ".db-wal" &&
                entry.path().string().find("-wal") == std::string::npos &&
                entry.path().string().find("-shm") == std::string::npos)
                out.push_back(entry.path());
        return out;
    }

    // A file that is missing or cannot be opened gives an empty string; the schema test relies on
    // this to see that there is no write-ahead log.
    static std::string Bytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The store is closed on return, so the caller can open the file again, lock it or change its
    // mode.
    void SaveSampleGame() const {
        auto store = PreferenceStore::OpenFile(file);
        store->SetInt("Money1", 1500);
        store->SetString("first_login_time", "1767225600000");
        store->Save();
    }

    void ExpectSampleGame(const PreferenceStore& store) const {
        EXPECT_EQ(store.GetInt("Money1"), 1500);
        EXPECT_EQ(store.GetString("first_login_time"), "1767225600000");
    }

    fs::path dir, file;
};

// Runs `check` in a child process as a player without special rights: root writes through any
// file mode, so a root test run hands the check to the unprivileged user "nobody".
void RunAsPlayer(const std::function<void()>& check) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is dropped first, because after setuid() the process no longer has the right
        // to change it. Status 77 tells the parent to skip, apart from 0 for success and 1 for a
        // failed check.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(77);
        check();
        // _exit() keeps the child from returning into the test, where it would run the remaining
        // cases and TearDown, deleting the folder under the parent. HasFailure() also sees
        // failures recorded before the fork, as the child inherits a copy of them.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // After death by a signal the exit status means nothing, so this has to be settled before
    // WEXITSTATUS is read.
    ASSERT_TRUE(WIFEXITED(status));
    // The skip returns from this helper only; the calling test carries on with its next statement.
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "running as root and cannot drop to nobody";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the check failed in the child process (see above)";
}

// A child process that holds the store: `hold` calls `ready()` once it holds it and returns when
// it lets go; `released` reaches end of file once the parent calls Release() (or the holder ends).
class HolderProcess {
  public:
    using Hold = std::function<void(const std::function<void()>& ready, int released)>;

    // Returns once the child has called ready() or ended without doing so. In the second case
    // read() gives 0 bytes and Ready() stays false, as it does when a pipe or the fork fails.
    explicit HolderProcess(const Hold& hold) {
        int ready[2], release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            // The child inherits a copy of the write end. Left open, it would keep `released` from
            // ever reaching end of file, and a holder waiting on it would never end.
            close(release[1]);
            hold([&] { (void)!write(ready[1], "r", 1); }, release[0]);
            _exit(0);
        }
        // With the parent's own write end open, the read below would block forever if the child
        // died before ready().
        close(ready[1]);
        close(release[0]);
        release_ = release[1];
        char byte = 0;
        ready_ = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
    }
    // Also covers a test that leaves early through a failed ASSERT, so no child is left holding
    // the file.
    ~HolderProcess() { Release(); }
    // A copy would close the same descriptor and wait for the same child a second time.
    HolderProcess(const HolderProcess&) = delete;
    HolderProcess& operator=(const HolderProcess&) = delete;

    bool Ready() const { return ready_; }
    // Lets the holder go and waits for it to end; true when it ended normally.
    bool Release() {
        // True after an earlier Release() as well, which makes the destructor's call harmless
        // after an explicit one.
        if (pid_ <= 0) return false;
        // Has to come before waitpid(): a holder blocked on `released` ends only when this end is
        // closed, so the other order would deadlock.
        if (release_ >= 0) close(release_);
        release_ = -1;
        int status = 0;
        waitpid(std::exchange(pid_, -1), &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

  private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool ready_ = false;
};

// The inner block closes the first store, so the checks below read what reached the file. "gone"
// is set and deleted before the one Save(), and must leave no trace there.
TEST_F(PreferenceStoreTest, ValuesSurviveAReopenWithTheirTypes) {
    {
        auto store = PreferenceStore::OpenFile(file);
        store->SetInt("Money1", 1500);
        store->SetFloat("Speed", 1.25f);
        store->SetString("first_login_time", "1767225600000");
        store->SetInt("gone", 1);
        store->DeleteKey("gone");
        store->Save();
    }
    auto store = PreferenceStore::OpenFile(file);
    EXPECT_EQ(store->GetInt("Money1"), 1500);
    EXPECT_FLOAT_EQ(store->GetFloat("Speed"), 1.25f);
    EXPECT_EQ(store->GetString("first_login_time"), "1767225600000");
    EXPECT_FALSE(store->HasKey("gone"));
    // A value stored under another type reads as the default.
    EXPECT_EQ(store->GetInt("Speed", -1), -1);
    EXPECT_EQ(store->GetString("Money1", "none"), "none");
}

// The fingerprint follows the typed values, not the order they were written in, and survives a
// reopen.
TEST_F(PreferenceStoreTest, TheFingerprintFollowsTheTypedValuesAlone) {
    // Writes the same two values in either order: "a" then "b", or with `reversed` "b" then "a".
    auto write = [](PreferenceStore& store, bool reversed) {
        if (reversed) store.SetString("b", "1");
        store.SetInt("a", 1);
        if (!reversed) store.SetString("b", "1");
    };
    auto first = PreferenceStore::OpenInMemory();
    auto second = PreferenceStore::OpenInMemory();
    write(*first, false);
    write(*second, true);
    EXPECT_EQ(first->Fingerprint(), second->Fingerprint());
    second->SetFloat("a", 1.0f);  // the same number under another type
    EXPECT_NE(first->Fingerprint(), second->Fingerprint());
    {
        auto stored = PreferenceStore::OpenFile(file);
        write(*stored, false);
        stored->Save();
    }
    // A store read back from disk has to match one that lived only in memory.
    EXPECT_EQ(PreferenceStore::OpenFile(file)->Fingerprint(), first->Fingerprint());
}

TEST_F(PreferenceStoreTest, EngineCommitsEachFrameThatChangedSomething) {
    auto store = PreferenceStore::OpenFile(file);
    {
        Engine e;
        // The engine is handed a bare pointer, so the store must outlive it; the block ends the
        // engine before store.reset() below.
        e.SetPreferenceStore(store.get());
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        EXPECT_TRUE(store->HasPendingChanges());
        e.StepFrame(0.0f);
        EXPECT_FALSE(store->HasPendingChanges());
        // Setting a value as it stands is no change; a float with another sign bit is one.
        store->SetInt("a", 1);
        store->SetFloat("f", 0.0f);
        // Commits "f" as 0.0f, so that setting it to the same value next can be seen to leave
        // nothing pending.
        e.StepFrame(0.0f);
        store->SetFloat("f", 0.0f);
        EXPECT_FALSE(store->HasPendingChanges());
        // 0.0f == -0.0f holds in C++, so a plain comparison of values would miss this change.
        store->SetFloat("f", -0.0f);
        store->SetString("a", "1");
        EXPECT_TRUE(store->HasPendingChanges());
        e.StepFrame(0.0f);
    }
    store.reset();  // one store holds the file at a time; nothing was left for its close to write
    auto reader = PreferenceStore::OpenFile(file);  // the reopened file holds the committed frame
    EXPECT_EQ(reader->GetString("a"), "1");
    EXPECT_EQ(reader->GetInt("b"), 2);
    // EXPECT_EQ would accept either zero. This is the check that proves the sign was written,
    // because HasPendingChanges() above would be true from the change to "a" alone.
    EXPECT_TRUE(std::signbit(reader->GetFloat("f")));
}

TEST_F(PreferenceStoreTest, DeleteAllThenSetKeepsOnlyTheNewValues) {
    {
        auto store = PreferenceStore::OpenFile(file);
        store->SetInt("old", 1);
        store->Save();
        // "old" is already on disk here, so the second Save() has to remove a stored row and not
        // merely drop a pending one.
        store->DeleteAll();
        store->SetInt("new", 2);
        store->Save();
    }
    auto store = PreferenceStore::OpenFile(file);
    EXPECT_FALSE(store->HasKey("old"));
    EXPECT_EQ(store->GetInt("new"), 2);
    EXPECT_EQ(store->Count(), 1u);
}

// Frame i writes "counter" = i, "row_i" = i and "sum" = 1 + ... + i. After any crash the store must
// hold exactly the frames 1..counter.
[[noreturn]] void WriteFramesUntilKilled(const fs::path& file, int readyFd) {
    auto store = PreferenceStore::OpenFile(file);
    // Resumes from the last committed frame, so successive rounds extend the same sequence.
    int i = store->GetInt("counter");
    // The sum is kept as text because it outgrows an int: at counter 65536 it is 2147516416, above
    // 2147483647.
    long long sum = std::stoll(store->GetString("sum", "0"));
    char ready = 1;
    // Sent only once the store is open, so the kill falls among the commits and not during the
    // open. Status 3 would show up in the parent as a child that was not ended by a signal.
    if (write(readyFd, &ready, 1) != 1) _exit(3);
    for (;;) {
        ++i;
        sum += i;
        store->SetInt("counter", i);
        store->SetInt("row_" + std::to_string(i), i);
        store->SetString("sum", std::to_string(sum));
        // One commit covers all three writes of the frame; the test depends on their reaching the
        // file together or not at all.
        store->Commit();
    }
}

TEST_F(PreferenceStoreTest, AKilledWriterLeavesAConsistentPrefix) {
    // The fixed seed repeats the same delays on each run, though the point each kill hits in the
    // writer still varies.
    std::mt19937 rng(1234);
    int lastCounter = 0;
    for (int round = 0; round < 5; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteFramesUntilKilled(file, fds[1]);
        }
        // Lets the read below end with 0 bytes, and the test fail, if the child dies before it is
        // ready.
        close(fds[1]);
        char ready = 0;
        ASSERT_EQ(read(fds[0], &ready, 1), 1);
        close(fds[0]);
        // Waits between 2000 and 31999 microseconds, to catch the writer at different points.
        usleep(2000 + rng() % 30000);
        kill(child, SIGKILL);
        int status = 0;
        // The dead writer must be gone before the store is opened below, since it holds the file
        // for as long as it lives.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        auto store = PreferenceStore::OpenFile(file);
        int n = store->GetInt("counter");
        EXPECT_GE(n, lastCounter) << "round " << round;
        // The sum of 1 to n in closed form: for n = 4 the store must hold "10", as 4 * 5 / 2. A
        // frame written in part would break the match between "sum" and "counter".
        EXPECT_EQ(store->GetString("sum"), std::to_string(static_cast<long long>(n) * (n + 1) / 2));
        EXPECT_TRUE(n == 0 || store->GetInt("row_" + std::to_string(n)) == n);
        // A row beyond the counter would be a leftover of a frame that never finished.
        EXPECT_FALSE(store->HasKey("row_" + std::to_string(n + 1)));
        // One row for each frame plus "counter" and "sum": n = 4 gives 6 keys, and n = 0 gives
        // none.
        EXPECT_EQ(store->Count(), static_cast<std::size_t>(n) + (n > 0 ? 2 : 0));
        // A log left behind by a crash is normal and must not be taken for damage.
        EXPECT_TRUE(AsideFiles().empty());
        lastCounter = n;
    }
    // Without at least one committed frame, the rounds would have shown nothing about a killed
    // writer.
    EXPECT_GT(lastCounter, 0);
}

TEST_F(PreferenceStoreTest, ADamagedOrForeignFileIsMovedAsideAndTheGameStartsEmpty) {
    struct Damage {
        const char* name;
        std::function<void(const fs::path&)> apply;
    };
    const Damage cases[] = {
        {"garbage",
         [](const fs::path& f) {
             std::ofstream(f, std::ios::binary) << "this is not a database at all";
         }},
        {"truncated",
         [](const fs::path& f) {
             {
                 auto store = PreferenceStore::OpenFile(f);
                 // 500 values of 200 characters make 100000 bytes of text, spread over many pages
                 // at SQLite's default page size, so cutting the file to a third loses pages the
                 // rest refers to.
                 for (int i = 0; i < 500; ++i)
                     store->SetString("key" + std::to_string(i), std::string(200, 'x'));
                 store->Save();
             }
             // With the log still there, SQLite could bring back pages that the cut removes.
             // Removing a file that does not exist is no error.
             fs::remove(f.string() + "-wal");
             fs::remove(f.string() + "-shm");
             fs::resize_file(f, fs::file_size(f) / 3);
         }},
        {"another program's database",
         [](const fs::path& f) {
             sqlite3* db = nullptr;
             // This file is a sound SQLite database, so only its tables can tell that it is not a
             // store.
             sqlite3_open(f.c_str(), &db);
             sqlite3_exec(db,
                          "CREATE TABLE scores(name TEXT, points INTEGER);"
                          "INSERT INTO scores VALUES('ada', 12)",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const auto& c : cases) {
        // An empty folder for each case keeps the files put aside by the one before out of the
        // count.
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.apply(file);
        const std::string before = Bytes(file);
        Logger::ClearConsole();
        auto store = PreferenceStore::OpenFile(file);
        EXPECT_EQ(store->Count(), 0u) << c.name;
        auto aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u) << c.name;
        EXPECT_EQ(Bytes(aside[0]), before) << c.name;  // untouched
        // The error has to name both the file that was refused and the place it went, so a player
        // can find it again.
        EXPECT_TRUE(Logger::ConsoleContains(file.string(), LogLevel::Error)) << c.name;
        EXPECT_TRUE(Logger::ConsoleContains(aside[0].string(), LogLevel::Error)) << c.name;

        store->SetInt("fresh", 7);
        store->Save();
        store.reset();
        EXPECT_EQ(PreferenceStore::OpenFile(file)->GetInt("fresh"), 7) << c.name;
    }
}

// Makes `file` with SQLite alone. With `leaveWal` the file is in WAL mode and its changes are left
// in the write-ahead log, as a game that stopped without a checkpoint leaves them.
void MakeFile(const fs::path& file, const std::string& sql, bool leaveWal) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    if (leaveWal) {
        // The last connection to close normally copies the log into the database and deletes it.
        // This turns that off, so the "-wal" file stays behind.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    }
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    // SQLite allocates the message, so it has to be freed with its own function; a null pointer,
    // as after success, is accepted.
    sqlite3_free(error);
    sqlite3_close(db);
}

// The schema of a file: its objects other than the ones SQLite keeps for itself.
std::string Schema(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string out;
    // Each row becomes text such as "table|prefs|prefs|CREATE TABLE ...|", sorted by name so that
    // the order of creation does not matter. The statement is part of it, so two schemas are equal
    // only when their SQL matches to the letter. The underscore is escaped because LIKE would take
    // it for any character.
    sqlite3_exec(
        db,
        "SELECT type, name, tbl_name, sql FROM sqlite_master "
        "WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name",
        [](void* text, int columns, char** values, char**) {
            // A NULL column arrives as a null pointer, which std::string cannot be built from.
            for (int i = 0; i < columns; ++i)
                *static_cast<std::string*>(text) += std::string(values[i] ? values[i] : "") + "|";
            return 0;
        },
        &out, nullptr);
    sqlite3_close(db);
    return out;
}

// What SQLite adds by itself and indexes on the table leave a store as it is; a table that does not
// hold each key once, or holds other columns unique, is copied aside and rebuilt keeping the latest
// row of each key; anything else is moved aside.
TEST_F(PreferenceStoreTest, TheSchemaCheckKeepsRebuildsOrMovesAsideAStore) {
    const std::string game =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
        "WITHOUT ROWID;";
    // With no key constraint a key can appear twice, but the table has rowids, which tell the
    // later row from the earlier.
    const std::string unkeyed = "CREATE TABLE prefs(key TEXT, kind INTEGER, value);";
    const std::string sample =
        "INSERT INTO prefs VALUES('Money1', 0, 1500), ('first_login_time', 2, '1767225600000');";
    enum Outcome { kKept, kRebuilt, kMovedAside };
    struct Case {
        const char* name;
        std::string sql;
        bool leaveWal;
        Outcome outcome;
        int money;           // "Money1" as read, when the values are kept
        const char* logged;  // in the one log line at warning or above, when there is one
        const char* aside;   // the label of the file put aside, when there is one
    };
    // In the unkeyed cases "Money1" is written as 1500 and then 900, so one key is held twice and
    // 900 wins. In the unique-index case the sample fits, having one row of kind 0 and one of kind
    // 2, but another integer such as "Wood" would collide with "Money1". In the last case the key
    // (kind, key) admits "Money1" under kinds 0 and 2, and without rowids neither row can be
    // called the latest.
    const Case cases[] = {
        {"statistics of ANALYZE", game + sample + "ANALYZE;", false, kKept, 1500, nullptr, nullptr},
        {"an extra index", game + sample + "CREATE INDEX byKind ON prefs(kind, value);", false,
         kKept, 1500, nullptr, nullptr},
        {"the key constraint lost and a key written twice",
         unkeyed + sample + "INSERT INTO prefs VALUES('Money1', 0, 900);", false, kRebuilt, 900,
         "does not keep its keys unique (1 key held more than once); copied the file to",
         ".before-rebuild-"},
        {"the same, with the rows still in the write-ahead log",
         unkeyed + sample + "INSERT INTO prefs VALUES('Money1', 0, 900);", true, kRebuilt, 900,
         "does not keep its keys unique (1 key held more than once); copied the file to",
         ".before-rebuild-"},
        {"another column held unique",
         game + sample + "CREATE UNIQUE INDEX oneOfEachKind ON prefs(kind);", false, kRebuilt, 1500,
         "holds other columns unique (\"oneOfEachKind\"); copied the file to", ".before-rebuild-"},
        {"another program's database",
         "CREATE TABLE scores(name TEXT, points INTEGER); CREATE INDEX byPoints ON scores(points);"
         "INSERT INTO scores VALUES('ada', 12); ANALYZE;",
         false, kMovedAside, 0, "is not a store of this game (it holds table \"scores\"",
         ".foreign-"},
        {"a table \"prefs\" keyed by other columns",
         "CREATE TABLE prefs(key TEXT, kind INTEGER, value, PRIMARY KEY(kind, key)) WITHOUT "
         "ROWID;" +
             sample + "INSERT INTO prefs VALUES('Money1', 2, 900);",
         false, kMovedAside, 0, "has no rowids to tell the latest row of a key", ".foreign-"},
    };
    // A new store supplies the schema that a rebuilt one is compared with. It is read here because
    // the loop empties the folder.
    PreferenceStore::OpenFile(dir / "fresh.db").reset();
    const std::string freshSchema = Schema(dir / "fresh.db");
    for (const auto& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        MakeFile(file, c.sql, c.leaveWal);
        const std::string before = Bytes(file), beforeWal = Bytes(file.string() + "-wal");
        // Checks the setup itself: the log must be there exactly when the case asks for it, or the
        // case would test something else.
        ASSERT_EQ(beforeWal.empty(), !c.leaveWal) << c.name;
        Logger::ClearConsole();
        auto store = PreferenceStore::OpenFile(file);
        ASSERT_NE(store, nullptr) << c.name;

        std::vector<std::string> lines;
        for (const LogLine& line : Logger::Console())
            if (line.level >= LogLevel::Warning) lines.push_back(line.text);
        const auto aside = AsideFiles();
        if (c.outcome == kKept) {
            // The message after << is evaluated only when the expectation fails, so lines[0] is
            // never read from an empty vector.
            EXPECT_TRUE(lines.empty()) << c.name << ": " << lines[0];
            EXPECT_TRUE(aside.empty()) << c.name;
        } else {
            // An ASSERT, because the checks that follow index the first element.
            ASSERT_EQ(lines.size(), 1u) << c.name;
            EXPECT_NE(lines[0].find(c.logged), std::string::npos) << c.name << ": " << lines[0];
            ASSERT_EQ(aside.size(), 1u) << c.name;
            EXPECT_NE(aside[0].filename().string().find(c.aside), std::string::npos) << c.name;
            EXPECT_NE(lines[0].find(aside[0].string()), std::string::npos) << c.name;
            EXPECT_EQ(Bytes(aside[0]), before) << c.name;
            // SQLite looks for a log under the database's name plus "-wal", so the log has to be
            // put aside under the matching name or its rows would be lost to the copy.
            EXPECT_EQ(Bytes(aside[0].string() + "-wal"), beforeWal) << c.name;
        }
        if (c.outcome == kMovedAside) {
            EXPECT_EQ(store->Count(), 0u) << c.name;
        } else {
            // Two keys even where the file held three rows, because the repeated "Money1"
            // collapses into one.
            EXPECT_EQ(store->Count(), 2u) << c.name;
            EXPECT_EQ(store->GetInt("Money1"), c.money) << c.name;
            EXPECT_EQ(store->GetString("first_login_time"), "1767225600000") << c.name;
        }

        // Whatever the file was, the store now writes and reopens quietly.
        store->SetInt("Wood", 3);
        EXPECT_TRUE(store->Commit()) << c.name;
        store.reset();
        if (c.outcome == kRebuilt) {
            // The extra index must be gone and the table be the one a new store creates. The store
            // was closed just above, before the file is read directly.
            EXPECT_EQ(Schema(file), freshSchema) << c.name;
        }
        Logger::ClearConsole();
        auto reopened = PreferenceStore::OpenFile(file);
        ASSERT_NE(reopened, nullptr) << c.name;
        EXPECT_EQ(reopened->GetInt("Wood"), 3) << c.name;
        // For a file moved aside, `money` is 0, the default GetInt() returns for a missing key.
        EXPECT_EQ(reopened->GetInt("Money1"), c.money) << c.name;
        EXPECT_FALSE(Logger::ConsoleContains("", LogLevel::Warning)) << c.name;
        // The second open must put nothing more aside, or each start of the game would add another
        // file.
        EXPECT_EQ(AsideFiles().size(), aside.size()) << c.name;
    }
}

TEST_F(PreferenceStoreTest, ALockedStoreIsWaitedForOrRefusedButNeverMovedAside) {
    using namespace std::chrono_literals;
    struct Case {
        const char* name;
        HolderProcess::Hold hold;
        // How long OpenFile() may wait for the lock: 10 s is far beyond the 300 ms the first
        // holder keeps it, while the second holder outlasts its 200 ms by waiting to be released.
        std::chrono::milliseconds wait;
        bool opens;  // the holder lets go within the wait
    };
    const Case cases[] = {
        {"a game that is closing holds the lock for a moment",
         [this](const std::function<void()>& ready, int) {
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr,
                          nullptr);
             // Called only after the lock is taken; any earlier and the parent could open the
             // store before there was a lock to wait for.
             ready();
             std::this_thread::sleep_for(300ms);
             sqlite3_close(db);
         },
         10s, true},
        {"another game is running on the same folder",
         [this](const std::function<void()>& ready, int released) {
             auto store = PreferenceStore::OpenFile(file);
             store->SetInt("other_game", 1);
             store->Save();
             ready();
             // Keeps the store open until the parent calls Release(), whatever time the parent's
             // attempt takes.
             char byte = 0;
             (void)!read(released, &byte, 1);
         },
         200ms, false},
    };
    for (const auto& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        SaveSampleGame();
        HolderProcess holder(c.hold);
        ASSERT_TRUE(holder.Ready()) << c.name;
        Logger::ClearConsole();
        auto store = PreferenceStore::OpenFile(file, c.wait);
        if (c.opens) {
            ASSERT_NE(store, nullptr) << c.name;
            ExpectSampleGame(*store);
            EXPECT_FALSE(Logger::ConsoleContains("", LogLevel::Error)) << c.name;
            // Closed here because `after` opens the same file below, and one store holds it at a
            // time.
            store.reset();
        } else {
            EXPECT_EQ(store, nullptr) << c.name;
            EXPECT_TRUE(Logger::ConsoleContains(file.string() + "\" is in use", LogLevel::Error))
                << c.name;
        }
        // Must come before the reopen, as the second holder keeps the file until it is released.
        EXPECT_TRUE(holder.Release()) << c.name;
        EXPECT_TRUE(AsideFiles().empty()) << c.name;
        auto after = PreferenceStore::OpenFile(file);
        ASSERT_NE(after, nullptr) << c.name;
        ExpectSampleGame(*after);
        // The first holder writes nothing, so the default 0 is read; the second saved 1, which the
        // refused open must not have disturbed.
        EXPECT_EQ(after->GetInt("other_game"), c.opens ? 0 : 1) << c.name;
    }
}

// Two games started at the same moment on one folder: exactly one opens the store, the other is
// refused, and the saved game is intact either way.
TEST_F(PreferenceStoreTest, TwoGamesStartingAtOnceOpenTheStoreOnceAndRefuseTheOther) {
    using namespace std::chrono_literals;
    SaveSampleGame();
    for (int round = 0; round < 6; ++round) {
        // Serves as a starting signal: both children block on the read end until no write end is
        // left open, then go on together.
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        pid_t games[2];
        for (pid_t& game : games) {
            game = fork();
            ASSERT_GE(game, 0);
            if (game == 0) {
                // Otherwise the child's own copy of the write end would keep its read from ending.
                close(start[1]);
                char byte = 0;
                (void)!read(start[0], &byte, 1);
                // The wait of 150 ms is shorter than the 600 ms the winner stays, so the loser
                // gives up while the store is held. Were the winner to leave sooner, both could
                // open it in turn and `opened` would be 2.
                auto store = PreferenceStore::OpenFile(file, 150ms);
                if (store)
                    std::this_thread::sleep_for(600ms);  // still running as the other gives up
                // _exit() runs no destructors, so the winner's store is never closed in order; the
                // end of the process lets go of the file.
                _exit(store ? 0 : 1);
            }
        }
        close(start[0]);
        close(start[1]);  // both start now
        int opened = 0;
        for (pid_t game : games) {
            int status = 0;
            waitpid(game, &status, 0);
            ASSERT_TRUE(WIFEXITED(status)) << "round " << round;
            opened += WEXITSTATUS(status) == 0;
        }
        EXPECT_EQ(opened, 1) << "round " << round;
    }
    EXPECT_TRUE(AsideFiles().empty());
    ExpectSampleGame(*PreferenceStore::OpenFile(file));
}

// A store that cannot be written is loaded read-only; one that cannot be read is refused. Neither
// is touched.
TEST_F(PreferenceStoreTest, AReadOnlyStoreLoadsAndAnUnreadableOneIsRefusedNeitherMovedAside) {
    using fs::perms;
    // The modes treat owner, group and others alike, so they mean the same whether the child still
    // owns the files or has become "nobody".
    const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    // The execute bits let a process reach files inside the folder; with no write bit it can
    // create none there, such as a log or a copy.
    const perms readAndEnter =
        readOnly | perms::owner_exec | perms::group_exec | perms::others_exec;
    const perms readAndWrite =
        readOnly | perms::owner_write | perms::group_write | perms::others_write;
    struct Case {
        const char* name;
        perms folder, store;
        bool loads;
        bool unkeyed = false;  // its table needs a rebuild, for which no copy can be made here
    };
    const Case cases[] = {
        {"read-only store file", perms::all, readOnly, true},
        {"read-only data folder", readAndEnter, readAndWrite, true},
        {"read-only data folder, a table to rebuild", readAndEnter, readAndWrite, true, true},
        {"unreadable store file", perms::all, perms::none, false},
    };
    for (const auto& c : cases) {
        fs::permissions(dir, perms::owner_all);
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (c.unkeyed) {
            // Written with SQLite directly, since a table without its key constraint is what the
            // case needs. The values are those ExpectSampleGame() looks for.
            MakeFile(file,
                     "CREATE TABLE prefs(key TEXT, kind INTEGER, value);"
                     "INSERT INTO prefs VALUES('Money1', 0, 1500), "
                     "('first_login_time', 2, '1767225600000')",
                     false);
        } else {
            SaveSampleGame();
        }
        const std::string before = Bytes(file);
        fs::permissions(file, c.store);
        fs::permissions(dir, c.folder);
        // The checks run in the child, and a return or failed ASSERT leaves only this lambda. The
        // parent learns of a failure from the exit status and still runs the checks below.
        RunAsPlayer([&] {
            Logger::ClearConsole();
            auto store = PreferenceStore::OpenFile(file);
            EXPECT_TRUE(Logger::ConsoleContains(file.string(), LogLevel::Warning)) << c.name;
            if (!c.loads) {
                EXPECT_EQ(store, nullptr) << c.name;
                EXPECT_TRUE(Logger::ConsoleContains("cannot be read", LogLevel::Error)) << c.name;
                return;
            }
            ASSERT_NE(store, nullptr) << c.name;
            ExpectSampleGame(*store);
            EXPECT_TRUE(Logger::ConsoleContains("will not be saved", LogLevel::Warning)) << c.name;
            store->SetInt("Money1", 9);
            // The change is accepted in memory, but Commit() has to report that it was not
            // written.
            EXPECT_FALSE(store->Commit()) << c.name;
        });
        fs::permissions(dir, perms::owner_all);
        // Compared after the attempted commit, so it covers both the open and the write.
        EXPECT_EQ(Bytes(file), before) << c.name;
        EXPECT_TRUE(AsideFiles().empty()) << c.name;
    }
}

TEST_F(PreferenceStoreTest, ADataFolderThatIsAFileIsNamedAndLeftAlone) {
    const fs::path folder = dir / "save";
    // The temporary stream closes at the end of the statement, so "notes" is on disk before the
    // store is opened.
    std::ofstream(folder) << "notes";
    Logger::ClearConsole();
    auto store = PreferenceStore::OpenFile(folder / "prefs.db");
    // Unlike an unreadable store, this gives a usable empty one, so the game can run although
    // nothing will be saved.
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Count(), 0u);
    EXPECT_TRUE(Logger::ConsoleContains(folder.string() + "\" is a file", LogLevel::Error));
    EXPECT_TRUE(Logger::ConsoleContains("will not be saved", LogLevel::Error));
    EXPECT_EQ(Bytes(folder), "notes");
}

TEST_F(PreferenceStoreTest, IntegersPastThirtyTwoBitsAreClampedWithALogLine) {
    SaveSampleGame();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Written with SQLite because SetInt() could not carry these values: 5000000000 is beyond the
    // int limit of 2147483647. "max" sits exactly on that limit, so it reads back unchanged and
    // must not be logged.
    EXPECT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES('big', 0, 5000000000), "
                           "('small', 0, -5000000000), ('max', 0, 2147483647)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    Logger::ClearConsole();
    auto store = PreferenceStore::OpenFile(file);
    const struct {
        const char* key;
        int read;
        bool logged;
    } cases[] = {{"big", INT_MAX, true}, {"small", INT_MIN, true}, {"max", INT_MAX, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(store->GetInt(c.key), c.read) << c.key;
        // The quotes around the key make the search match the key as the log line names it, not a
        // word that happens to contain it.
        EXPECT_EQ(Logger::ConsoleContains("\"" + std::string(c.key) + "\"", LogLevel::Warning),
                  c.logged)
            << c.key;
    }
}

}  // namespace
}  // namespace engine
