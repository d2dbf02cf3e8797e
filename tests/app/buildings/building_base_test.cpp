/*
 * Drives the real building model of the parking lot through purchases, level-ups, refusals and
 * missing config rows, and checks the traces it leaves in the wallet, the saved levels, the
 * missions, the analytics log and the event stream. A fixture builds the HUD and points the game
 * at it, then attaches a recording listener to the building events, so that a test can compare the
 * order of keys as well as their data. Levels, director effects and analytics live in static state
 * shared by the whole process, which is why the fixture resets part of it at both ends and the
 * table-driven tests reset it again for every case. Config, saves and wallet have to be arranged
 * before the model is initialised from them. Part of what a level-up does arrives on later frames,
 * so the tests check once right after the call and again after stepping the engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/app.hpp"
#include "app/progression/mission_fixture.hpp"
#include "building_world_fixture.hpp"
#include "buildings/building_base.hpp"
#include "buildings/building_events.hpp"
#include "buildings/building_level_data.hpp"
#include "buildings/upgrade_btn.hpp"
#include "devtools/gm.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "game/ads_ctrl.hpp"
#include "game/process_state.hpp"
#include "progression/direcot_effect_data.hpp"
#include "progression/director_manager.hpp"
#include "progression/mission_mgr.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/play_ui.hpp"

namespace {

namespace K = GameEventKey;
namespace E = GameEvents;
using L = BuildingLevelData;

// Keeps every event of the building model's keys, in the order they arrived.
class EventLog : public IEventListener {
  public:
    struct Entry {
        std::uint32_t key;
        EventPayload payload;
    };
    std::vector<Entry> entries;

    // Keeps the payload beside its key, because tests read the data after the call that raised the
    // event has returned.
    bool HandleEvent(std::uint32_t key, const EventPayload& payload) override {
        entries.push_back({key, payload});
        return true;
    }
    // The data of an entry, or a default Event (with a failure) when it carries none.
    template <KeyedEvent Event>
    static Event DataOf(const Entry& entry) {
        const Event* data = entry.payload.As<Event>();
        EXPECT_NE(data, nullptr) << "event " << entry.key;
        // EXPECT_NE records the failure but lets the test go on, so a default Event is returned
        // here instead of dereferencing null.
        return data ? *data : Event{};
    }
    // Reduces the log to its keys, so one comparison covers the number of events, their kinds and
    // their order.
    std::vector<std::uint32_t> Keys() const {
        std::vector<std::uint32_t> keys;
        for (const Entry& e : entries)
            keys.push_back(e.key);
        return keys;
    }
};

// Fixture around one building model, with a HUD, an ads controller and an event log. The tests
// reach the model through Parking(), which initialises it first.
class BuildingModel : public BuildingWorld {
  public:
    // The base fixture is set up first and the statics are reset before anything is wired. The log
    // hears the six keys listed here and no others, so an empty log says nothing about events
    // under different keys.
    void SetUp() override {
        BuildingWorld::SetUp();
        Reset();
        game.playUI = &hud;
        hud.adsCtrl = &ads;
        for (std::uint32_t key : {K::BuildingStatus, K::UpgradeValueUpdate, K::ShowUpgradePanel,
                                  K::HideUpgradePanel, K::UpdateUpgradePanel, K::UpdateCamera})
            LogicNodeMgr::Instance().AttachListener(key, &events);
    }
    void TearDown() override {
        Reset();
        BuildingWorld::TearDown();
    }
    // Clears statics that would outlive the fixture object. It runs before and after each test and
    // again inside the case loops, so a cost reduction or analytics event from one case can't leak
    // into the next. Levels, wallet and missions are not touched here.
    static void Reset() {
        DirecotEffectData::directorEffect.clear();
        GameGAEvent::Clear();
        GM::cancelStars = false;
        UpgradeBtn::mouseDown = false;
    }

    // Missions of world 1 running on what the parking model reports: any upgrade (id 80), the
    // parking rows' level (id 12) and the parking lot's level (id 63), all far from their targets.
    void StartLevelMissions() {
        // The saved states go in before the world starts, so the three missions begin as accepted
        // with progress 0. Their target of 100000 is far above the few levels a test gains.
        // Finishing one would bring a Money reward and upset the exact wallet checks.
        Prefs().SetString(
            PrefKeys::MissionsSave(1),
            R"({"batchMissionSaves":[{"missionID":1,"progressValue":0,"missionStateStr":"NotUnLock"}],)"
            R"("missionSaves":[{"missionID":80,"progressValue":0,"missionStateStr":"HasAccepedButNoFinish"},)"
            R"({"missionID":12,"progressValue":0,"missionStateStr":"HasAccepedButNoFinish"},)"
            R"({"missionID":63,"progressValue":0,"missionStateStr":"HasAccepedButNoFinish"}]})");
        mission_test::StartWorld(
            MissionMgr::Instance(), 1,
            R"({"worldMissions":[{"id":1,"municipalMissionId":1,"batchMissionIds":[1]}],)"
            R"("batchMissionGroup":{"desc":"d","tips":"t","batchMissions":[{"id":1,"missionIds":[80,12,63]}]},)"
            R"("missions":[{"id":80,"conditionTypeStr":"UpgradeAny","conditionValue":100000,"rewardTypeStr":"Money"},)"
            R"({"id":12,"conditionTypeStr":"UpgradeParkingLotSpace","conditionValue":100000,"rewardTypeStr":"Money"},)"
            R"({"id":63,"conditionTypeStr":"UpgradeParking","conditionValue":100000,"rewardTypeStr":"Money"}],)"
            R"("municipalMissionGroup":[{"id":1,"missions":[]}]})");
    }
    // The mission is dereferenced without a null check, so the id must be one that
    // StartLevelMissions() set up: 80, 12 or 63.
    static int MissionProgress(int id) {
        return MissionMgr::Instance().GetMission(id)->progressValue;
    }

    // The parking model at the saved levels.
    BuildingBase& Parking() {
        // Initialising also buys the free first item when it is not owned yet, so 10011 stands at
        // level 1 afterwards. The same model object is reused on each call, and levels or config
        // changed later need another InitValue or a refresh to show up.
        model.InitValue(10);
        return model;
    }
    // Goes straight to the level data instead of through UpgardeUnit, so no price is charged, no
    // points are credited and no mission progress is reported.
    void RaiseLevel(int dataID, int times) {
        for (int i = 0; i < times; ++i)
            L::AddLevelByDataID(dataID);
    }
    // Runs frames of 0.02 s until their sum reaches the requested time. Float rounding can add a
    // frame, so 0.1 s takes five or six, and checks should keep some distance from an exact
    // deadline.
    void StepSeconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f)
            engine.StepFrame(0.02f);
    }

    // Declared before ads, whose initialiser uses this HUD's game object; members are initialised
    // in the order of declaration.
    PlayUI& hud = engine::GameObject::Create("HUD").AddComponent<PlayUI>();
    AdsCtrl& ads = hud.gameObject().AddComponent<AdsCtrl>();
    EventLog events;
    BuildingBase model;
};

TEST_F(BuildingModel, FirstParkingLevelBuysTheFreeItemOnTheSpot) {
    BuildingBase& parking = Parking();
    EXPECT_EQ(L::GetLevelByDataID(10011), 1) << "unlock cost 0: bought without money";
    EXPECT_EQ(Prefs().GetInt(PrefKeys::UnitLevel(1, 1001, 10011)), 1);
    EXPECT_TRUE(events.entries.empty()) << "and without an event";
    ASSERT_EQ(parking.unitViewModles.size(), Config().parkingTable[0].unitDataIDList.size());
    const UnitViewModle& free = *parking.FindUnitRecord(10011);
    EXPECT_EQ(free.uLevel, "1/10");
    EXPECT_TRUE(free.uIsBuy);
    const UnitViewModle& next = *parking.FindUnitRecord(10012);
    EXPECT_FALSE(next.uIsBuy);
    EXPECT_EQ(next.uUpgradeCost, Config().idUnitDict.at(10012).unlockCost);

    // The free purchase gave level 1, so eight more make 9. The text describes the next level,
    // which is why it reads MAX one level before the maximum itself.
    RaiseLevel(10011, 8);
    parking.UpdateUIView(false, 0, false);
    EXPECT_EQ(parking.FindUnitRecord(10011)->uNextEarn, "MAX") << "level 9 of 10";
    ASSERT_EQ(events.Keys(), std::vector<std::uint32_t>{K::UpdateUpgradePanel});
}

TEST_F(BuildingModel, UnitLevelUpsPayTheReducedPriceAndReportInOrder) {
    ads.IsShowMap = true;
    // Row 0 holds the values for leaving level 1, the level Parking() gives 10011. The upgrade
    // from 1 to 2 therefore costs 1000 before reductions and credits 1.5 points.
    auto& charge = Config().idChargeTableDict.at(10011).chargeTables;
    charge[0].upgradeCost = 1000;
    charge[0].unitReward = 1.5f;
    Config().idUnitDict.at(10012).unlockValue = 0;
    Config().idUnitDict.at(10013).unlockValue = 2;
    // The price is the row's cost times one minus the reduction, never below 0: 1000 * (1 - 0.25)
    // = 750, while a reduction of 1.5 would give -500 and charges 0. Buying 10012 costs its unlock
    // cost of 25. A purchase credits the unlock value, 0 for 10012 and 2 for 10013. A granted
    // purchase still sends a star flight although it credits nothing.
    const struct {
        const char* name;
        int dataID;
        CostStatus status;
        float reduction;
        int paid;
        float points;
        int starFlights;
    } cases[] = {
        {"upgrade, reduction 0.25", 10011, CostStatus::Upgrade, 0.25f, 750, 1.5f, 1},
        {"reduction above 1 charges 0", 10011, CostStatus::Upgrade, 1.5f, 0, 1.5f, 1},
        {"buy with unlock value 0", 10012, CostStatus::Buy, 0, 25, 0, 0},
        {"granted purchase", 10012, CostStatus::BuyFree, 0, 0, 0, 1},
        {"upgrade after an ad", 10011, CostStatus::AdsFree, 0, 0, 1.5f, 1},
        {"buy after an ad", 10013, CostStatus::AdsFree, 0, 0, 2, 1},
        {"buy with a ticket", 10013, CostStatus::Ticket, 0, 0, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Levels start afresh for each case, while the config edits above stay in force for all of
        // them.
        L::ClearLevelData(1);
        L::InitUnitLevel(1);
        Reset();
        StartLevelMissions();
        // Has to follow Reset(), which empties the director effects.
        DirecotEffectData::directorEffect["upgrade_cost_reduction"] = c.reduction;
        game.wallet().Put(ResourcesType::Money, 5000);
        game.wallet().SetSumOfAllUnits(0);
        hud.starFlights = 0;
        BuildingBase& parking = Parking();
        events.entries.clear();
        // Read after Parking(), whose free purchase counts: old is 1 for 10011 and 0 for 10012 and
        // 10013.
        const int old = L::GetLevelByDataID(c.dataID);

        parking.UpgardeUnit(c.dataID, c.status);
        EXPECT_EQ(game.wallet().money(), 5000 - c.paid);
        // The analytics entry for spent money is expected only when something was paid; the cases
        // that cost 0 make no claim about it.
        if (c.paid > 0) {
            const auto& sent = GameGAEvent::SentEvents();
            EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [&](const GameGAEvent::Sent& e) {
                return e.kind == "Consume" &&
                       e.itemId == "item_upgarde_" + std::to_string(c.dataID);
            }));
        }
        EXPECT_FLOAT_EQ(game.wallet().points(), c.points) << "the reward of the row left";
        EXPECT_EQ(hud.starFlights, c.starFlights);
        EXPECT_EQ(L::GetLevelByDataID(c.dataID), old + 1);
        // The panel update is sent during the call itself, while the value update needs frames to
        // pass. Checking before and after stepping pins down that split.
        EXPECT_EQ(events.Keys(), std::vector<std::uint32_t>{K::UpdateUpgradePanel});
        StepSeconds(0.1f);
        EXPECT_EQ(events.Keys(),
                  (std::vector<std::uint32_t>{K::UpdateUpgradePanel, K::UpgradeValueUpdate}));
        EXPECT_EQ(MissionProgress(80), 1) << "one upgrade";
        EXPECT_EQ(MissionProgress(12), old + 1) << "the parking row's new level";
        EXPECT_FALSE(parking.FindUnitRecord(c.dataID)->uIsBeUsed) << "the refresh clears it";
    }
}

TEST_F(BuildingModel, RefusedLevelUpsChangeNothing) {
    // In each case arrange prepares levels, config and wallet before the model is initialised, and
    // act then makes the one call that must be refused.
    const struct {
        const char* name;
        std::function<void(BuildingModel&)> arrange;
        std::function<void(BuildingBase&)> act;
    } cases[] = {
        {"unit at its maximum",
         [](BuildingModel& t) {
             // Runs before Parking(), so the item climbs from 0 to its maximum of 10 in ten steps.
             // The money is plentiful, which leaves the level as the reason for the refusal.
             t.RaiseLevel(10011, 10);
             t.game.wallet().Put(ResourcesType::Money, 1'000'000);
         },
         [](BuildingBase& b) { b.UpgardeUnit(10011, CostStatus::Upgrade); }},
        {"manager limit",
         [](BuildingModel& t) {
             t.Config().idUnitModleDict.at(1001).upgradelimitId = 1;
             // The free purchase puts 10011 at level 1, which is already the first limit in this
             // list while the manager is not hired.
             t.Config().idUnitUpgradeLimitDict.at(1).limitLv = {1, 2};
             t.Prefs().SetInt(PrefKeys::GuideOpenManager, 1);
             DirectorManager::Instance().Init(nullptr);  // the limit's manager, not hired
             t.game.wallet().Put(ResourcesType::Money, 1'000'000);
         },
         [](BuildingBase& b) { b.UpgardeUnit(10011, CostStatus::Upgrade); }},
        {"not enough money",
         [](BuildingModel& t) { t.game.wallet().Put(ResourcesType::Money, 24); },
         [](BuildingBase& b) { b.UpgardeUnit(10012, CostStatus::Buy); }},
        {"not enough coins",
         [](BuildingModel& t) {
             // One coin short of the price, the closest amount that must still be refused. The
             // money case does the same with 24 against a cost of 25.
             t.game.wallet().Put(ResourcesType::Coin, t.Config().parkingTable[0].upgradeCost - 1);
         },
         [](BuildingBase& b) { b.Upgarde(); }},
        {"building at its maximum",
         [](BuildingModel& t) {
             // The building starts at level 1, so it takes one step fewer than there are rows to
             // reach the last one.
             for (int i = 1; i < static_cast<int>(t.Config().parkingTable.size()); ++i)
                 L::AddLevelByID(10, 1);
             t.game.wallet().Put(ResourcesType::Coin, 1'000'000);
         },
         [](BuildingBase& b) { b.Upgarde(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        L::ClearLevelData(1);
        L::InitUnitLevel(1);
        Reset();
        game.wallet().Put(ResourcesType::Money, 0);
        game.wallet().Put(ResourcesType::Coin, 0);
        game.wallet().SetSumOfAllUnits(0);
        StartLevelMissions();
        // Taken before arrange and Parking(), so the comparison at the end also shows that raising
        // levels directly and the free purchase report no progress.
        const int upgrades = MissionProgress(80), rowLevel = MissionProgress(12);
        c.arrange(*this);
        BuildingBase& parking = Parking();
        events.entries.clear();
        const int money = game.wallet().money(), coins = game.wallet().coins();
        // A copy of the whole dictionary, so a change to any item's level would be noticed, not
        // just to the one acted on.
        const auto levels = L::dataIDLevelDict;
        const int buildingLevel = L::GetLevelByID(10, 1);

        c.act(parking);
        // Successful upgrades send some events a few frames late, so time has to pass before an
        // empty log proves anything.
        StepSeconds(0.1f);
        EXPECT_EQ(game.wallet().money(), money);
        EXPECT_EQ(game.wallet().coins(), coins);
        EXPECT_EQ(L::dataIDLevelDict, levels);
        EXPECT_EQ(L::GetLevelByID(10, 1), buildingLevel);
        EXPECT_TRUE(events.entries.empty());
        EXPECT_EQ(MissionProgress(80), upgrades);
        EXPECT_EQ(MissionProgress(12), rowLevel);
        EXPECT_FLOAT_EQ(game.wallet().points(), 0);
    }
}

TEST_F(BuildingModel, BuildingLevelUpPaysCoinsThenReopensThePanel) {
    ads.IsShowMap = true;
    engine::GameObject& offers = engine::GameObject::Create("Ads_Btn");
    hud.adsBtns = &offers;
    ProcessState::Current().sumAllTimeMS = 65'900;  // seconds of play
    const BuildingDataTable first = Config().parkingTable[0];
    // Three coins more than the price, so the remainder shows that exactly the cost was taken and
    // the balance was not simply emptied.
    game.wallet().Put(ResourcesType::Coin, first.upgradeCost + 3);
    StartLevelMissions();
    BuildingBase& parking = Parking();
    events.entries.clear();

    parking.Upgarde();
    EXPECT_EQ(game.wallet().coins(), 3);
    EXPECT_EQ(L::GetLevelByID(10, 1), 2);
    EXPECT_EQ(Prefs().GetInt(PrefKeys::BuildingLevel(1, 10)), 2);
    EXPECT_FLOAT_EQ(game.wallet().points(), first.upgradeValue);
    EXPECT_EQ(parking.buildingViewModle.bLevel, "2");
    // The model now lists the units of row 1, the row for level 2, without another InitValue from
    // the test.
    EXPECT_EQ(parking.unitViewModles.size(), Config().parkingTable[1].unitDataIDList.size());
    EXPECT_TRUE(game.taps().m_bIsLockMouse);
    EXPECT_FALSE(offers.activeSelf()) << "the HUD's offers hide while the level-up plays";
    ASSERT_FALSE(GameGAEvent::SentEvents().empty());
    EXPECT_EQ(GameGAEvent::SentEvents().back().text, "World_1:BuildingBase:2:65900")
        << "whole seconds of play as the last piece of the name";
    EXPECT_EQ(MissionProgress(63), 2) << "the parking lot's new level";
    EXPECT_EQ(events.Keys(), std::vector<std::uint32_t>{K::UpdateUpgradePanel});

    StepSeconds(0.1f);
    EXPECT_EQ(events.Keys(), (std::vector<std::uint32_t>{K::UpdateUpgradePanel, K::HideUpgradePanel,
                                                         K::UpdateCamera, K::UpgradeValueUpdate}));
    const auto focus = EventLog::DataOf<E::UpdateCamera>(events.entries[2]);
    EXPECT_EQ(focus.buildingId, 10);
    EXPECT_EQ(focus.view, 0);
    // This makes 1.1 s since the level-up, still inside the 1.2 s lock. The next step reaches 1.3
    // s, past its end, and neither check sits on the boundary.
    StepSeconds(1.0f);
    EXPECT_TRUE(game.taps().m_bIsLockMouse) << "taps stay ignored for 1.2 s";
    StepSeconds(0.2f);
    EXPECT_FALSE(game.taps().m_bIsLockMouse);
    ASSERT_EQ(events.entries.back().key, K::ShowUpgradePanel);
    // The event carries a callback for whoever opens the panel. No panel listens here, so the test
    // calls it in the panel's place before it looks at the offers.
    EventLog::DataOf<E::ShowUpgradePanel>(events.entries.back()).shown();
    EXPECT_TRUE(offers.activeSelf());

    // A free level-up charges the cost set, and the shared row keeps its own.
    const int rowCost = Config().parkingTable[1].upgradeCost;
    parking.SetBuildingCost(0);
    parking.Upgarde();
    EXPECT_EQ(game.wallet().coins(), 3);
    EXPECT_EQ(L::GetLevelByID(10, 1), 3);
    EXPECT_EQ(Config().parkingTable[1].upgradeCost, rowCost);
}

// Points are credited one step at a time during play, while GetAllSum() works them out again from
// the levels reached. The steps mix a purchase, unit upgrades and a building level-up, so a reward
// counted in one way but not the other would make the totals differ.
TEST_F(BuildingModel, RecountMatchesThePointsCreditedOnTheWay) {
    game.wallet().Put(ResourcesType::Money, 1'000'000);
    game.wallet().Put(ResourcesType::Coin, 1'000'000);
    BuildingBase& parking = Parking();
    parking.UpgardeUnit(10012, CostStatus::Buy);
    // Nine upgrades take 10011 from the free level 1 to its maximum of 10.
    for (int i = 0; i < 9; ++i)
        parking.UpgardeUnit(10011, CostStatus::Upgrade);
    parking.UpgardeUnit(10012, CostStatus::Upgrade);
    parking.Upgarde();
    ASSERT_EQ(L::GetLevelByID(10, 1), 2);
    EXPECT_GT(game.wallet().points(), 0);
    EXPECT_FLOAT_EQ(parking.GetAllSum(), game.wallet().points());
}

TEST_F(BuildingModel, StatusTellsWhetherSomethingCanBeUpgraded) {
    BuildingBase& parking = Parking();
    // Clears the log first, so each call judges the single status event it has just caused.
    const auto statusOf = [&] {
        events.entries.clear();
        parking.UpdateBuildingStatus();
        EXPECT_EQ(events.entries.size(), 1u);
        const auto status = EventLog::DataOf<E::BuildingStatus>(events.entries.at(0));
        EXPECT_EQ(status.buildingId, 10);
        return status.canUpgrade;
    };
    parking.UpdateBuildingMessage();
    EXPECT_FALSE(statusOf()) << "no money, no coins";
    // Enough for 10012, whose unlock cost is 25.
    game.wallet().Put(ResourcesType::Money, 40);
    EXPECT_TRUE(statusOf()) << "the next item is affordable";

    // All units at their maxima, coins there, five stars short: the developer allowance opens
    // the panel's level-up but not the marker.
    game.wallet().Put(ResourcesType::Money, 0);
    game.wallet().Put(ResourcesType::Coin, 1'000'000);
    // Nine steps are enough for 10011 because it already owns level 1; the other two start from 0
    // and need ten.
    RaiseLevel(10011, 9);
    RaiseLevel(10012, 10);
    RaiseLevel(10013, 10);
    Config().parkingTable[0].unlockStar = 5;
    GM::cancelStars = true;
    // The levels, the star requirement and the allowance changed behind the model's back, so it is
    // initialised again before its view is checked.
    parking.InitValue(10);
    parking.UpdateBuildingMessage();
    EXPECT_FLOAT_EQ(parking.buildingViewModle.bProgress, 1);
    EXPECT_TRUE(parking.buildingViewModle.bIsUnlock);
    EXPECT_FALSE(statusOf());
}

TEST_F(BuildingModel, MissingRowsAreLoggedAndSkipped) {
    // Both edits come before Parking(), because the model meets the missing rows while it
    // initialises. It has to log them and still finish, with the remaining units usable.
    Config().parkingTable[0].unitDataIDList.push_back(99999);  // no row, no level bounds
    Config().idUnitModleDict.erase(1001);
    game.wallet().Put(ResourcesType::Money, 1000);
    BuildingBase& parking = Parking();
    EXPECT_TRUE(engine::Logger::ConsoleContains("99999", engine::LogLevel::Error));
    EXPECT_TRUE(engine::Logger::ConsoleContains("1001", engine::LogLevel::Error));
    parking.UpdateUIView(true, 0, false);
    // An id without a row is ignored, and the money stays at 1000.
    parking.UpgardeUnit(99999, CostStatus::Upgrade);
    EXPECT_EQ(game.wallet().money(), 1000);
    parking.UpgardeUnit(10012, CostStatus::Buy);
    EXPECT_EQ(L::GetLevelByDataID(10012), 1) << "a unit without its display row still levels";

    // A second model for a building that can't be upgraded. Its level-up call must be harmless,
    // and a status event is still sent, with canUpgrade false.
    BuildingBase special;
    special.InitValue(22);
    special.Upgarde();
    special.UpdateBuildingStatus();
    const auto status = EventLog::DataOf<E::BuildingStatus>(events.entries.back());
    EXPECT_EQ(status.buildingId, 22);
    EXPECT_FALSE(status.canUpgrade);
}

// The posts the building shows, as the managers ask for them.
class ShownPosts : public DirectorWorld {
  public:
    // A reference to the test's own vector, since the manager singleton takes ownership of this
    // object. The vector must therefore live at least as long as the manager holds it.
    std::vector<int>& shown;
    explicit ShownPosts(std::vector<int>& shown) : shown(shown) {}
    bool IsBuildingUnlocked(int) const override { return false; }
    int BuildingLevel(int) const override { return 0; }
    void SetUpPosts() override {}
    void ShowDirector(const Director& d) override { shown.push_back(d.directorData.id); }
    void UpdataDirectorUI(const Director&) override {}
    void ShowRedNode() override {}
    void ShowPointArrows(int) override {}
    std::vector<engine::Ref<engine::Transform>> GetDirectorsUI(int) override { return {}; }
};

TEST_F(BuildingModel, ShowingABuildingOpensItAndItsManagers) {
    DirectorManager& managers = DirectorManager::Instance();
    managers.DJD = {};
    // The tuples are id, building and level. Just the first names its type, and the others are
    // converted to it.
    for (auto [id, building, level] : {std::tuple{1, 10, 1}, {2, 10, 0}, {3, 11, 2}}) {
        // This reference is good for the current pass only, as the next emplace_back may move the
        // elements.
        DirectorData& d = managers.DJD.directorDatas.emplace_back();
        d.id = id;
        d.actOn = building;
        d.directorUpgradeData.resize(5);
        Prefs().SetInt(PrefKeys::DirectorLevel(id), level);
    }
    std::vector<int> shown;
    // Comes after the data and the saved levels are in place, so the managers start with one hired
    // and one unhired for building 10, and one hired for building 11.
    managers.Init(std::make_unique<ShownPosts>(shown));
    EXPECT_FALSE(BuildingBase::IsUnlock(10));
    // The missions must be running before the building is shown, or the levels it reports on
    // opening would have no mission to land in.
    StartLevelMissions();
    Parking().InitShowUnitBuilding();
    EXPECT_TRUE(BuildingBase::IsUnlock(10));
    EXPECT_EQ(Prefs().GetInt(PrefKeys::BuildingUnlock(1, 10)), 1);
    EXPECT_EQ(shown, std::vector<int>{1}) << "2 is not hired, 3 works for another building";
    EXPECT_EQ(MissionProgress(63), 1) << "the building's level is reported when it opens";
    EXPECT_EQ(MissionProgress(12), L::GetLevelByDataID(L::GetMaxLvDataIdInUnit(1001)))
        << "and its units' levels";

    model.InitValue(17);
    model.InitShowUnitBuilding();
    EXPECT_TRUE(BuildingBase::IsUnlock(17));
    EXPECT_FALSE(Prefs().HasKey(PrefKeys::BuildingUnlockRead(17))) << "17 to 21 open per world";
    // The singleton outlives this test but the shown vector does not, so the world that refers to
    // it is replaced and the directors are emptied before the vector goes out of scope.
    managers.Init(nullptr);
    managers.directorDict.clear();
}

}  // namespace
