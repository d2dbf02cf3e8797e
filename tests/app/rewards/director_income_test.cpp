// A hired manager in a headless run of the built game: his venue earns his bonus on top.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Runs the built game through the shell and returns its JSON report, written beside the data
// directory as "<data>.json". The paths are quoted but args is not, so that it splits into
// separate flags. A report that cannot be parsed gives a discarded value instead of an exception,
// which is why the test checks is_object before reading.
json RunGame(const fs::path& data, const std::string& args) {
    const fs::path report = data.string() + ".json";
    const std::string command = std::string("TZ=UTC '") + FUNERAL_EXECUTABLE + "' --data-dir '" +
                                data.string() + "' --start-time 2026-03-01T09:00:00Z " + args +
                                " --report '" + report.string() + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream file(report);
    return json::parse(file, nullptr, false);
}

TEST(DirectorIncome, AHiredMorgueManagerRaisesTheMorguesIncomeByHisBonus) {
    const fs::path dir =
        fs::temp_directory_path() / ("funeral-idle-managers-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    RunGame(dir / "plain", "--seed 3 --seconds 60");  // a started game, the reception open
    // Both runs continue from the same save and later use the same seed, so the manager is their
    // only difference.
    fs::copy(dir / "plain", dir / "hired", fs::copy_options::recursive);
    {
        // The inner scope closes the store before the game opens the same file.
        auto save = engine::PreferenceStore::OpenFile(dir / "hired" / "prefs.db");
        ASSERT_TRUE(save);
        save->SetInt(PrefKeys::DirectorLevel(4), 5);  // +25 % "morgue_income"
        save->Save();
    }
    const json plain = RunGame(dir / "plain", "--seed 4 --seconds 600");
    const json hired = RunGame(dir / "hired", "--seed 4 --seconds 600");
    ASSERT_TRUE(plain.is_object() && hired.is_object());
    // Each make-up pays trunc(base × 1.25): 6 for the base charge of 5.
    for (const json* run : {&plain, &hired}) {
        // A venue absent from the report counts as 0, and the check below then stops the test
        // instead of comparing 0 with 0.
        const int served = (*run)["served"].value("morgue", 0);
        ASSERT_GT(served, 3);
        EXPECT_EQ((*run)["income"].value("morgue", 0), served * (run == &hired ? 6 : 5));
    }
    // Cross-multiplying compares income per visitor without dividing, as the two runs may serve
    // different numbers: 60 from 6 and 80 from 8 both give 480.
    EXPECT_EQ(hired["income"].value("church", 0) * plain["served"].value("church", 0),
              plain["income"].value("church", 0) * hired["served"].value("church", 0))
        << "only his venue";
    fs::remove_all(dir);
}

}  // namespace
