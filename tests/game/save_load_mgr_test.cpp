// The developers' copy of a saved game: the export's files on a fresh install, the round trip
// of every key the files name, and the import's refusals.
#include "game/save_load_mgr.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "engine/resources.hpp"
#include "framework/pref_keys.hpp"

namespace fs = std::filesystem;

namespace {

// Puts a file-backed store in a temporary folder, where the export's text files also land next to
// prefs.db, so a test can read and rewrite them. The engine, the data centre and the store are set
// up anew for each test.
class SaveLoadMgrTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Resources::SetRoot(FUNERAL_RESOURCES_DIR);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        OpenStore();
        // The data centre is a singleton, so it is reset before loading or it could carry state
        // over from the test before.
        DataCenter::Instance().Reset();
        ASSERT_TRUE(DataCenter::Instance().Load(1));
    }
    void TearDown() override {
        // The store is detached before it is freed, and freed before its folder is deleted, so no
        // dangling pointer or open file is left behind.
        engine::PreferenceStore::SetCurrent(nullptr);
        prefs_.reset();
        DataCenter::Instance().Reset();
        fs::remove_all(folder_);
    }
    // A new saved game in the same folder, the export files left in place.
    void OpenStore() {
        // The old store has to be closed before its file is removed and opened again. Only
        // prefs.db goes, so an import after this can take saved values from nowhere but the export
        // files.
        engine::PreferenceStore::SetCurrent(nullptr);
        prefs_.reset();
        fs::remove(folder_ / "prefs.db");
        prefs_ = engine::PreferenceStore::OpenFile(folder_ / "prefs.db");
        ASSERT_TRUE(prefs_);
        engine::PreferenceStore::SetCurrent(prefs_.get());
    }
    // Returns the file's lines without their line feeds. A file that cannot be opened gives an
    // empty list.
    std::vector<std::string> Lines(const char* file) const {
        std::ifstream in(folder_ / file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // Replaces the file's content. The temporary stream is closed at the end of the statement, so
    // the text is written out before an import reads it, and binary mode keeps the line feeds as
    // given.
    void Write(const char* file, const std::string& text) const {
        std::ofstream(folder_ / file, std::ios::binary) << text;
    }

    engine::Engine engine_;
    const fs::path folder_ =
        fs::temp_directory_path() / ("funeral-idle-save-load-" + std::to_string(getpid()));
    std::unique_ptr<engine::PreferenceStore> prefs_;
    SaveLoadMgr& mgr_ = SaveLoadMgr::Instance();
};

TEST_F(SaveLoadMgrTest, AFreshInstallExportsItsDefaults) {
    mgr_.SaveData();
    const std::vector<std::string> lines = Lines("Resouce.txt");
    // The indexes below count from 0, so lines[3] is the file's fourth line.
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[1], "0,0,0,0,0,0");
    EXPECT_EQ(lines[3].substr(0, 12), "1_140101_0:0");
    EXPECT_EQ(std::count(lines[3].begin(), lines[3].end(), ','), 27) << "28 VIP entries";
    EXPECT_EQ(lines[11],
              "bp_start_time_stamp:,bp_unlock_level:-1,bp_current_ex:0,bp_current_all_ex:0,"
              "1bp_normal_reward:0,1bp_premium_reward:0");
    // An unset offline stamp is exported as one space, unlike the unset bp_start_time_stamp above,
    // which is empty.
    EXPECT_EQ(lines[12], "offline_timestamp_1: ,offline_timestamp_2: ,offline_timestamp_3: ");
    EXPECT_EQ(lines[14],
              "roulette_next_spin_time_1:0,roulette_next_spin_time_2:0,"
              "roulette_next_spin_time_3:0");
    EXPECT_EQ(lines[16], "RouletteGuide:0,NewbieGuide1:0,NewbieGuide2:0,NewbieGuide3:0");
    EXPECT_TRUE(fs::exists(folder_ / "Word3Missions.txt"));

    const std::vector<std::string> build = Lines("WordBuild.txt");
    ASSERT_EQ(build.size(), 1u);
    EXPECT_EQ(build[0].substr(0, 6), "1_10:1");
    std::stringstream entries(build[0]);
    int buildings = 0, units = 0;
    for (std::string entry; std::getline(entries, entry, ',');) {
        // The key has one underscore for a building, as in 1_10, and more for a unit. On a fresh
        // install buildings export level 1 and units 0.
        const std::string key = entry.substr(0, entry.find(':'));
        EXPECT_NE(key.substr(key.find('_')), "_22") << "building 22 is not exported";
        const bool building = std::count(key.begin(), key.end(), '_') == 1;
        EXPECT_EQ(entry.substr(entry.find(':')), building ? ":1" : ":0") << entry;
        ++(building ? buildings : units);
    }
    // 3 worlds with 17 buildings each make 51 entries.
    EXPECT_EQ(buildings, 3 * 17);
    EXPECT_GT(units, 3 * 17);
}

TEST_F(SaveLoadMgrTest, AnImportRestoresEveryKeyTheExportNames) {
    // The value holds commas of its own, the character that also parts the entries of a line, so a
    // plain split at commas would tear it.
    const std::string wheel = "1,true,5,2,Money,icon|2,false,9,1,Coin,icon";
    prefs_->SetInt(PrefKeys::Diamond, 1234);
    prefs_->SetInt(PrefKeys::Money(2), 987654);
    // 12.625 is 12 + 5/8, exact in binary, so the check after the import can ask for equality.
    prefs_->SetFloat(PrefKeys::SumOfAllUnitsFloat(3), 12.625f);
    prefs_->SetInt(PrefKeys::ProductNoAds, 1);
    prefs_->SetInt(PrefKeys::DirectorLevel(1), 4);
    prefs_->SetInt(PrefKeys::DailyLoginReward(7), 1);
    prefs_->SetString(PrefKeys::BpStartTimeStamp, "638000000000000000");
    // Exported as offline_timestamp_2:5:30, so the value survives only if the entry is split at
    // its first colon and the rest kept whole.
    prefs_->SetString(PrefKeys::OfflineTimestamp(2), "5:30");
    prefs_->SetString(PrefKeys::RouletteString(2), wheel);
    prefs_->SetInt(PrefKeys::NewbieGuide(1), 1);
    prefs_->SetInt(PrefKeys::BuildingLevel(2, 13), 7);
    prefs_->SetString(PrefKeys::MissionsSave(1), "{\"missions\":[1,2]}");
    mgr_.SaveData();

    OpenStore();
    mgr_.LoadData();
    EXPECT_EQ(prefs_->GetInt(PrefKeys::Diamond), 1234);
    EXPECT_EQ(prefs_->GetInt(PrefKeys::Money(2)), 987654);
    EXPECT_EQ(prefs_->GetFloat(PrefKeys::SumOfAllUnitsFloat(3)), 12.625f);
    EXPECT_EQ(prefs_->GetInt(PrefKeys::ProductNoAds), 1);
    EXPECT_EQ(prefs_->GetInt(PrefKeys::DirectorLevel(1)), 4);
    EXPECT_EQ(prefs_->GetInt(PrefKeys::DailyLoginReward(7)), 1);
    EXPECT_EQ(prefs_->GetString(PrefKeys::BpStartTimeStamp), "638000000000000000");
    EXPECT_EQ(prefs_->GetString(PrefKeys::OfflineTimestamp(2)), "5:30") << "cut at its first ':'";
    EXPECT_EQ(prefs_->GetString(PrefKeys::RouletteString(2)), wheel) << "the wheel's own commas";
    // The wheel of world 3 was not set, so the single space the export wrote for it comes back as
    // its value.
    EXPECT_EQ(prefs_->GetString(PrefKeys::RouletteString(3)), " ");
    EXPECT_EQ(prefs_->GetInt(PrefKeys::NewbieGuide(1)), 1);
    EXPECT_EQ(prefs_->GetInt(PrefKeys::BuildingLevel(2, 13)), 7);
    EXPECT_EQ(prefs_->GetString(PrefKeys::MissionsSave(1)), "{\"missions\":[1,2]}");
    // Keys never written before the export exist after the import, with their defaults.
    EXPECT_TRUE(prefs_->HasKey(PrefKeys::BuildingLevel(3, 27)));
    EXPECT_EQ(prefs_->GetInt(PrefKeys::BpUnlockLevel), -1);
}

TEST_F(SaveLoadMgrTest, AShortOrDamagedExportWritesNothingOrSkipsWhatDoesNotRead) {
    mgr_.SaveData();
    std::vector<std::string> lines = Lines("Resouce.txt");
    std::string sixteen;
    for (int k = 0; k < 16; ++k)
        sixteen += (k ? "\n" : "") + lines[k];
    Write("Resouce.txt", sixteen);
    // The export ran before Diamond was set, so the file still says 0, and the 5 checked below
    // shows that its second line was not applied.
    prefs_->SetInt(PrefKeys::Diamond, 5);
    mgr_.LoadData();
    EXPECT_EQ(prefs_->GetInt(PrefKeys::Diamond), 5) << "16 lines are refused";
    // The build file is whole, yet its levels are not written either once the first file is
    // refused.
    EXPECT_FALSE(prefs_->HasKey(PrefKeys::BuildingLevel(1, 10)));

    // The pieces are read by position as Diamond, Coin, TicketBalance and Money(1). A piece that
    // does not read leaves its key as it was, so Diamond stays 5 and TicketBalance stays absent,
    // while 7 and 3 are written.
    lines[1] = "lots,7,x99999999999,3";  // two pieces that do not read as whole numbers
    lines[9] = "1:2";                    // a manager entry short of its experience
    std::string damaged;
    for (std::size_t k = 0; k < lines.size(); ++k)
        damaged += (k ? "\n" : "") + lines[k];
    Write("Resouce.txt", damaged);
    fs::remove(folder_ / "WordBuild.txt");
    prefs_->SetInt(PrefKeys::BuildingLevel(1, 11), 6);
    mgr_.LoadData();
    EXPECT_EQ(prefs_->GetInt(PrefKeys::Diamond), 5) << "kept";
    EXPECT_EQ(prefs_->GetInt(PrefKeys::Coin), 7);
    EXPECT_FALSE(prefs_->HasKey(PrefKeys::TicketBalance));
    EXPECT_EQ(prefs_->GetInt(PrefKeys::Money(1)), 3);
    EXPECT_FALSE(prefs_->HasKey(PrefKeys::DirectorLevel(1)));
    EXPECT_EQ(prefs_->GetInt(PrefKeys::BuildingLevel(1, 11)), 6) << "no build file, levels kept";
}

TEST_F(SaveLoadMgrTest, AnImportWritesOnlyTheExportsKeysAndOnlyAWholeFile) {
    mgr_.SaveData();
    const std::vector<std::string> lines = Lines("Resouce.txt");
    const auto joined = [](const std::vector<std::string>& parts) {
        std::string text;
        for (std::size_t k = 0; k < parts.size(); ++k)
            text += (k ? "\n" : "") + parts[k];
        return text;
    };
    prefs_->SetInt(PrefKeys::Diamond, 5);
    // Settles the pending changes, so the last check of this test speaks for the import alone.
    prefs_->Commit();

    std::vector<std::string> eighteen = lines;
    eighteen.push_back("Diamond:9");
    Write("Resouce.txt", joined(eighteen));
    mgr_.LoadData();
    EXPECT_EQ(prefs_->GetInt(PrefKeys::Diamond), 5) << "18 lines are refused before any write";
    EXPECT_FALSE(prefs_->HasKey(PrefKeys::BuildingLevel(1, 10)));

    // Line 5 (the products) names a key of the saved game the export never writes, and line 17
    // (the guides) a made-up one: both lines refused, every other line written.
    std::vector<std::string> foreign = lines;
    foreign[1] = "7,0,0,0,0,0";
    // product_no_ads is a key the export does write, and it still goes unwritten here, because one
    // foreign key refuses its whole line.
    foreign[4] = "product_no_ads:1,Level:40";
    foreign[16] = "RouletteGuide:1,cheat:1";
    Write("Resouce.txt", joined(foreign) + "\n");  // an editor's last line feed is fine
    mgr_.LoadData();
    EXPECT_EQ(prefs_->GetInt(PrefKeys::Diamond), 7);
    EXPECT_FALSE(prefs_->HasKey(PrefKeys::ProductNoAds)) << "the whole line refused";
    EXPECT_FALSE(prefs_->HasKey("Level"));
    EXPECT_FALSE(prefs_->HasKey("cheat"));
    EXPECT_FALSE(prefs_->HasKey(PrefKeys::RouletteGuide));
    EXPECT_EQ(prefs_->GetInt(PrefKeys::BuildingLevel(1, 10)), 1) << "the build file read";
    EXPECT_FALSE(prefs_->HasPendingChanges()) << "written in one commit";
}

}  // namespace
