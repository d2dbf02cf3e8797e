// The game's analytics: the names and number texts of its events at both sinks, the retention
// milestone, the analytics client's start-up and the local event log's file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"
#include "sdk/analytics_client.hpp"
#include "sdk/analytics_log.hpp"
#include "sdk/game_ga_event.hpp"
#include "sdk/sdk_manager.hpp"

namespace {

namespace fs = std::filesystem;

class Analytics : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PreferenceStore::SetCurrent(prefs.get());
        GameGAEvent::Clear();
        AnalyticsClient::Reset();
    }
    void TearDown() override {
        AnalyticsLog::Close();
        GameGAEvent::Clear();
        AnalyticsClient::Reset();
        engine::PreferenceStore::SetCurrent(nullptr);
    }

    // "kind text" of every event sent since the last Clear.
    static std::vector<std::string> Sent() {
        std::vector<std::string> sent;
        for (const GameGAEvent::Sent& e : GameGAEvent::SentEvents())
            sent.push_back(e.kind + " " + e.text);
        return sent;
    }

    std::unique_ptr<engine::PreferenceStore> prefs = engine::PreferenceStore::OpenInMemory();
};

using Names = std::vector<std::string>;

// A value is the last piece of the name, written alike for the analytics client and the
// publisher; a world prefixes its label; money credited from the scene is also its world's event.
TEST_F(Analytics, NamesAndValuesReadTheSameAtBothSinks) {
    const struct {
        float value;
        const char* text;
    } values[] = {{0.5f, "0.5"}, {3, "3"},          {65'900, "65900"},
                  {0.1f, "0.1"}, {-2.25f, "-2.25"}, {1e10f, "10000000000"}};
    for (const auto& v : values) {
        GameGAEvent::Clear();
        GameGAEvent::Event("X", v.value);
        const std::string name = std::string("X:") + v.text;
        EXPECT_EQ(Sent(), (Names{"Design " + name, "Publisher " + name})) << v.text;
    }

    GameGAEvent::Clear();
    GameGAEvent::Event(2, "chest:Rare");
    GameGAEvent::AddResourcesEvent("Money", 10, "scene_money");
    GameGAEvent::GALogStart(0);
    GameGAEvent::GALogComplete(3);
    GameGAEvent::LevelComplete(2);
    GameGAEvent::GALogRewardAd("1", "vault");
    EXPECT_EQ(Sent(),
              (Names{"Design World_2:chest:Rare", "Publisher World_2:chest:Rare", "Earn Money",
                     "Design World_1:scene_money", "Publisher World_1:scene_money", "Start 0",
                     "Publisher Level_Start_0", "Complete 3", "Publisher Level_Complete_3",
                     "Publisher world_2:level_complete", "Ad Show", "Publisher RewardAd:1:vault"}));
    const GameGAEvent::Sent& ad = GameGAEvent::SentEvents()[10];
    EXPECT_EQ(ad.itemId, "vault");
    EXPECT_EQ(ad.data.at("adType"), "RewardedVideo");
    EXPECT_EQ(ad.data.at("network"), "1");
    // Every publisher event carries the day (0 without a first login, so day 1).
    EXPECT_EQ(GameGAEvent::SentEvents().back().data.at("day"), "1");
}

// Only days 0 to 7 count, each once per installation, and only the publisher hears of it.
TEST_F(Analytics, RetentionSendsEachDayFromZeroToSevenOnce) {
    for (int day : {-1, 8, 3, 3, 0, 7})
        GameGAEvent::RetainedEvent(day);
    EXPECT_EQ(Sent(), (Names{"Publisher d3__retained", "Publisher d0__retained",
                             "Publisher d7__retained"}));
    EXPECT_FALSE(prefs->HasKey(PrefKeys::RetainedEvent(-1)));
    EXPECT_FALSE(prefs->HasKey(PrefKeys::RetainedEvent(8)));
    EXPECT_EQ(prefs->GetInt(PrefKeys::RetainedEvent(3)), 1);
}

// The 5th, 10th and 15th rewarded ad are each sent once, to both sinks and once more to the
// publisher; the count goes on past them.
TEST_F(Analytics, WatchedAdMilestonesAreSentOnceEach) {
    prefs->SetInt(PrefKeys::WatchRewardedEvent(10), 1);  // already sent
    for (int i = 0; i < 16; ++i)
        GameGAEvent::WatchRewardedAdEvent();
    EXPECT_EQ(prefs->GetInt(PrefKeys::WatchRewardedAdCount), 16);
    EXPECT_EQ(Sent(), (Names{"Design watch_rewarded_5", "Publisher watch_rewarded_5",
                             "Publisher watch_rewarded_5", "Design watch_rewarded_15",
                             "Publisher watch_rewarded_15", "Publisher watch_rewarded_15"}));
}

// The A/B table starts analytics after every load: the second start adds nothing twice, and the
// allowed values of a dimension merge position by position.
TEST_F(Analytics, SecondStartLeavesTheListsAsTheFirstAndValuesMergeByPosition) {
    SDKManager::GAInit();
    SDKManager::GAInit();
    EXPECT_TRUE(SDKManager::GAIsInit);
    EXPECT_EQ(AnalyticsClient::ResourceCurrencies(), (Names{"Money", "Diamond", "Ticket", "Coin"}));
    EXPECT_EQ(AnalyticsClient::ResourceItemTypes(), (Names{"Earn", "Consume"}));
    EXPECT_EQ(*AnalyticsClient::AllowedValues(1), Names{"NewSDK"});
    EXPECT_EQ(AnalyticsClient::CustomDimension(1), "NewSDK");

    *AnalyticsClient::AllowedValues(2) = {"a", "x", "y"};
    SDKManager::SetAbTestCustom({"a", "b"}, 2);
    EXPECT_EQ(*AnalyticsClient::AllowedValues(2), (Names{"a", "b", "y"}));
    SDKManager::SetAbTestCustom({"c"}, 4);  // no such dimension
    SDKManager::GASetCustom("c", 0);
    EXPECT_EQ(AnalyticsClient::CustomDimension(0), "");
}

// The log's file holds one JSON object per event; a folder that cannot take the file is said
// once and the events are still kept in memory.
TEST_F(Analytics, TheEventLogWritesALinePerEventAndReportsAFailureOnce) {
    const fs::path dir =
        fs::temp_directory_path() / ("funeral-idle-analytics-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "analytics.jsonl";
    AnalyticsLog::Open(file);
    GameGAEvent::Event("Shop:Click:product_no_ads");
    GameGAEvent::DeleteResourcesEvent("Diamond", 0.1f, "shop");
    AnalyticsLog::Close();
    std::ifstream in(file);
    std::vector<engine::json::Json> lines;
    for (std::string line; std::getline(in, line);) {
        engine::json::Json j;
        std::string error;
        ASSERT_TRUE(engine::json::Parse(line, j, error)) << error;
        lines.push_back(j);
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["kind"], "Design");
    EXPECT_EQ(lines[1]["kind"], "Publisher");
    EXPECT_EQ(lines[1]["data"]["day"], "1");
    EXPECT_EQ(lines[2]["text"], "Diamond");
    EXPECT_EQ(lines[2]["itemId"], "shop");
    EXPECT_EQ(lines[2]["amount"].dump(), "0.1");

    engine::Logger::ClearConsole();
    AnalyticsLog::Open(dir);  // a folder, not a file
    for (int i = 0; i < 3; ++i)
        GameGAEvent::Event("x");
    int said = 0;
    for (const engine::LogLine& line : engine::Logger::Console())
        said += line.text.find("AnalyticsLog") != std::string::npos;
    EXPECT_EQ(said, 1);
    EXPECT_EQ(GameGAEvent::SentEvents().size(), 9u);
    engine::Logger::ClearConsole();
    fs::remove_all(dir);
}

}  // namespace
