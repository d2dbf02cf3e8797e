// The run's report over a played fixture, the golden run's saved world 1: each count it gives
// matches what the run recorded elsewhere, in the payments it booked and in the counters it saved.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/run_game.hpp"
#include "app/run_report.hpp"
#include "engine/preference_store.hpp"
#include "framework/g.hpp"
#include "framework/pref_keys.hpp"
#include "framework/resources_channel.hpp"
#include "sdk/game_ga_event.hpp"
#include "venues/visit_tally.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;
using Channels = std::map<std::string, GameGAEvent::Tally>;

// The payments booked on `channel`, VIP ones included.
long long Payments(const Channels& paid, const std::string& channel) {
    long long events = 0;
    for (const std::string& c : {channel, ResourcesChannel::Vip + channel})
        if (const auto it = paid.find(c); it != paid.end()) events += it->second.events;
    return events;
}

long long CountOf(const std::map<std::string, long long>& counts, const std::string& key) {
    const auto it = counts.find(key);
    return it != counts.end() ? it->second : 0;
}

// The stored counter `key` of the saved game in `data`.
int Stored(const fs::path& data, const char* key) {
    auto save = engine::PreferenceStore::OpenFile(data / "prefs.db");
    EXPECT_TRUE(save);
    return save ? save->GetInt(key) : -1;
}

TEST(RunReport, EachCountOfAPlayedFixtureMatchesWhatTheRunRecorded) {
    const fs::path dir =
        fs::temp_directory_path() / ("funeral-idle-run-report-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ifstream dump(fs::path(FUNERAL_GOLDEN_DIR) / "saved_world1.sql");
    std::stringstream sql;
    sql << dump.rdbuf();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.str().c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    {  // a burst of twenty cars bought with an ad resumes at the start and overflows the road
        auto save = engine::PreferenceStore::OpenFile(dir / "prefs.db");
        ASSERT_TRUE(save);
        save->SetInt(PrefKeys::AdsSpecialEven2Count, 20);
        save->Commit();
    }
    const int angryCarsBefore = Stored(dir, PrefKeys::DeletCustomerCarTotal);
    const int angryVisitorsBefore = Stored(dir, PrefKeys::DeletCustomerCustomerTotal);

    RunOptions options;
    options.seconds = 300;  // long enough for the crematorium area and the bus line to serve
    options.fps = 30;
    options.seed = 3;
    options.dataDir = dir;
    options.startTimeMs = 1'769'882'400'000;  // 2026-01-31 18:00 UTC
    const RunOutcome outcome = RunGame(options);
    ASSERT_EQ(outcome.error, "");
    const RunReport& report = outcome.report;
    const Channels paid = GameGAEvent::Totals("Earn", G::MONEY);

    // Every service that paid booked one payment on its venue's channel; the shuttle's channel
    // carries both forms of ride, the salute stand's both the rite and the archers' shot.
    const struct {
        std::initializer_list<const char*> venues;
        const char* channel;
    } services[] = {
        {{VisitTally::Parking}, ResourcesChannel::Parking},
        {{VisitTally::Reception}, ResourcesChannel::Reception},
        {{VisitTally::FlowerStand}, ResourcesChannel::ReceptionFlower},
        {{VisitTally::Church}, ResourcesChannel::Church},
        {{VisitTally::Morgue}, ResourcesChannel::Morgue},
        {{VisitTally::Lounge}, ResourcesChannel::Staff},
        {{VisitTally::Cemetery}, ResourcesChannel::Cemetery},
        {{VisitTally::Memorial}, ResourcesChannel::Memorial},
        {{VisitTally::Crematorium}, ResourcesChannel::CremationFurnace},
        {{VisitTally::CrematoriumLounge}, ResourcesChannel::CremationIdle},
        {{VisitTally::Columbarium}, ResourcesChannel::BoneAsh},
        {{VisitTally::CemeteryBus}, ResourcesChannel::WhiteCar},
        {{VisitTally::Shuttle, VisitTally::Carriage}, ResourcesChannel::CrematoriumWhiteCar},
        {{VisitTally::SaluteStand, VisitTally::ArcherTower}, ResourcesChannel::SaluteStand},
    };
    long long servedInTable = 0;
    for (const auto& s : services) {
        long long paidServices = 0;
        for (const char* venue : s.venues) {
            paidServices +=
                CountOf(report.servedByVenue, venue) - CountOf(report.paidZeroByVenue, venue);
            servedInTable += CountOf(report.servedByVenue, venue);
        }
        EXPECT_EQ(paidServices, Payments(paid, s.channel)) << s.channel;
    }
    long long served = 0;
    for (const auto& [venue, count] : report.servedByVenue)
        served += count;
    EXPECT_EQ(served, servedInTable) << "no venue outside the table";
    EXPECT_GT(CountOf(report.servedByVenue, VisitTally::Reception), 0) << "the fixture plays";

    EXPECT_EQ(CountOf(report.finishedByDisposal, VisitTally::Burial),
              CountOf(report.servedByVenue, VisitTally::Cemetery));
    EXPECT_EQ(CountOf(report.finishedByDisposal, VisitTally::Cremation),
              CountOf(report.servedByVenue, VisitTally::Crematorium));
    EXPECT_EQ(CountOf(report.finishedByDisposal, VisitTally::Sea),
              CountOf(report.servedByVenue, VisitTally::SaluteStand));
    EXPECT_EQ(report.tipsLeft, CountOf(report.servedByVenue, VisitTally::Parking) +
                                   Payments(paid, ResourcesChannel::Worship))
        << "a tip with every paid departure and every worship";
    EXPECT_EQ(report.tipsCollected, Payments(paid, ResourcesChannel::Vault));
    EXPECT_EQ(report.angryOnRoad, Stored(dir, PrefKeys::DeletCustomerCarTotal) - angryCarsBefore);
    EXPECT_EQ(report.angryAtReception,
              Stored(dir, PrefKeys::DeletCustomerCustomerTotal) - angryVisitorsBefore);
    EXPECT_GT(report.angryOnRoad, 0) << "the fixture's road overflows";

    // The JSON carries the same counts.
    const auto json = nlohmann::json::parse(ReportJson(report));
    using Counts = std::map<std::string, long long>;
    EXPECT_EQ(json["served"].get<Counts>(), report.servedByVenue);
    EXPECT_EQ(json["paid_zero"].get<Counts>(), report.paidZeroByVenue);
    EXPECT_EQ(json["left_angry"]["road"], report.angryOnRoad);
    EXPECT_EQ(json["left_angry"]["reception"], report.angryAtReception);
    EXPECT_EQ(json["tips"]["left"], report.tipsLeft);
    EXPECT_EQ(json["tips"]["collected"], report.tipsCollected);
    EXPECT_EQ(json["flowers_sold"], report.flowersSold);
    GameGAEvent::Clear();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace game
