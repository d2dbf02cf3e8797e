#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("prefs-test-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "prefs.db";
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos &&
                entry.path().extension() != ".db-wal" &&
                entry.path().string().find("-wal") == std::string::npos &&
                entry.path().string().find("-shm") == std::string::npos)
                out.push_back(entry.path());
        return out;
    }

    fs::path dir, file;
};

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

TEST_F(PreferenceStoreTest, EngineCommitsEachFrameThatChangedSomething) {
    auto store = PreferenceStore::OpenFile(file);
    {
        Engine e;
        e.SetPreferenceStore(store.get());
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        EXPECT_TRUE(store->HasPendingChanges());
        e.StepFrame(0.0f);
        EXPECT_FALSE(store->HasPendingChanges());
    }
    auto reader = PreferenceStore::OpenFile(file);  // a second connection sees the committed frame
    EXPECT_EQ(reader->GetInt("a"), 1);
    EXPECT_EQ(reader->GetInt("b"), 2);
}

TEST_F(PreferenceStoreTest, DeleteAllThenSetKeepsOnlyTheNewValues) {
    {
        auto store = PreferenceStore::OpenFile(file);
        store->SetInt("old", 1);
        store->Save();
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
    int i = store->GetInt("counter");
    long long sum = std::stoll(store->GetString("sum", "0"));
    char ready = 1;
    if (write(readyFd, &ready, 1) != 1) _exit(3);
    for (;;) {
        ++i;
        sum += i;
        store->SetInt("counter", i);
        store->SetInt("row_" + std::to_string(i), i);
        store->SetString("sum", std::to_string(sum));
        store->Commit();
    }
}

TEST_F(PreferenceStoreTest, AKilledWriterLeavesAConsistentPrefix) {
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
        close(fds[1]);
        char ready = 0;
        ASSERT_EQ(read(fds[0], &ready, 1), 1);
        close(fds[0]);
        usleep(2000 + rng() % 30000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        auto store = PreferenceStore::OpenFile(file);
        int n = store->GetInt("counter");
        EXPECT_GE(n, lastCounter) << "round " << round;
        EXPECT_EQ(store->GetString("sum"), std::to_string(static_cast<long long>(n) * (n + 1) / 2));
        EXPECT_TRUE(n == 0 || store->GetInt("row_" + std::to_string(n)) == n);
        EXPECT_FALSE(store->HasKey("row_" + std::to_string(n + 1)));
        EXPECT_EQ(store->Count(), static_cast<std::size_t>(n) + (n > 0 ? 2 : 0));
        EXPECT_TRUE(AsideFiles().empty());
        lastCounter = n;
    }
    EXPECT_GT(lastCounter, 0);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsMovedAsideAndTheGameStartsEmpty) {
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
                 for (int i = 0; i < 500; ++i)
                     store->SetString("key" + std::to_string(i), std::string(200, 'x'));
                 store->Save();
             }
             fs::remove(f.string() + "-wal");
             fs::remove(f.string() + "-shm");
             fs::resize_file(f, fs::file_size(f) / 3);
         }},
    };
    for (const auto& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.apply(file);
        std::string before = [&] {
            std::ifstream in(file, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        Logger::ClearConsole();
        auto store = PreferenceStore::OpenFile(file);
        EXPECT_EQ(store->Count(), 0u) << c.name;
        auto aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u) << c.name;
        std::ifstream in(aside[0], std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before)
            << c.name;  // untouched
        EXPECT_TRUE(Logger::ConsoleContains(file.string(), LogLevel::Error)) << c.name;
        EXPECT_TRUE(Logger::ConsoleContains(aside[0].string(), LogLevel::Error)) << c.name;

        store->SetInt("fresh", 7);
        store->Save();
        store.reset();
        EXPECT_EQ(PreferenceStore::OpenFile(file)->GetInt("fresh"), 7) << c.name;
    }
}

}  // namespace
}  // namespace engine
