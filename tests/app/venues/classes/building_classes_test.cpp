/*
 * Builds a small world 1 scene by hand, runs the building models against it and checks what the
 * venues receive: grave rows, rooms, teams, cars, desks, effects and mission progress. Saved
 * levels sit in static tables of BuildingLevelData, outside both model and venue, so a test sets
 * the levels first, then makes a model with Model() and calls InitShowUnitBuilding, UpgardeUnit or
 * Upgarde on it. The venues keep their items when the levels are cleared; the loops therefore
 * empty a venue themselves or compare with a count taken just before the call. HallStart adds a
 * reception with one hidden desk to the same world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "actors/npc.hpp"
#include "app/buildings/building_world_fixture.hpp"
#include "app/progression/mission_fixture.hpp"
#include "app/recording_hand_book.hpp"
#include "buildings/building_level_data.hpp"
#include "buildings/upgrade_tips.hpp"
#include "buildings/venue_table.hpp"
#include "data/ab_test.hpp"
#include "data/game_data.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "framework/object_pool_manager.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_scene_manager.hpp"
#include "progression/director_manager.hpp"
#include "progression/mission_mgr.hpp"
#include "venues/arrival/memorial.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/arrival/staff_lounge.hpp"
#include "venues/arrival/white_car.hpp"
#include "venues/classes/building_models.hpp"
#include "venues/classes/hall_building.hpp"
#include "venues/classes/parking_building.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/cremation.hpp"
#include "venues/disposal/cremation_idle.hpp"

namespace {

using L = BuildingLevelData;

// World 1 with its venues registered, as stand-ins record what the building classes hand them.
class BuildingClasses : public BuildingWorld {
  public:
    // The base set-up runs first because the lines after it change its game context, wallet and
    // engine. The venues themselves already exist by then: the member initialisers at the end of
    // the class create them.
    void SetUp() override {
        BuildingWorld::SetUp();
        game.context().newbieGuide = false;
        // Plenty of both currencies, so that a refusal in a test comes from what that test
        // arranged and not from a price.
        game.wallet().Put(ResourcesType::Money, 1'000'000);
        game.wallet().Put(ResourcesType::Coin, 1'000'000);
        registry.parkingLot = &Make<ParkingLot>("ParkingLot");
        registry.morgue = &morgue;
        registry.cemetery = &cemetery;
        registry.staffLounge = &lounge;
        registry.memorial = &memorial;
        registry.whiteCar = &whiteCar;
        registry.cremation = &Make<Cremation>("Cremation");
        registry.cremationIdle = &Make<CremationIdle>("CremationIdle");
        cemetery.electricVehicle = &Make<ElectricVehicle>("Bus");
        // The settings are static (the tests read CemeteryList::column) and would carry over from
        // one test to the next, so they are reset here and again in TearDown.
        CemeteryList::ResetSettings();
        // Row slots of graves, the first grave with its next-grave marker.
        for (int k = 0; k < 10; ++k) {
            // Slot k gets its unit id from Cemetery::SlotUnitId(k). These ten slots are the upper
            // bound for rows, so a test that adds rows has to stay within ten unless it is after
            // the bound itself.
            engine::Transform& slot = Child(cemetery.transform(), "Row_" + std::to_string(k + 1));
            for (int g = 0; g < 14; ++g)
                Child(Child(slot, "Grave_" + std::to_string(g)), "Model");
            Child(*slot.GetChild(0), "Lock");
            cemetery.builds.push_back({&slot, Cemetery::SlotUnitId(k)});
        }
        // Three dressing-room slots with their looks, doctors and upgrade points.
        for (int k = 0; k < 3; ++k) {
            // Rooms take the data ids 13011 to 13013, and the upgrade point with the same id
            // belongs to the same room. A purchase of 13012 therefore concerns the second room.
            engine::Transform& room = Child(morgue.transform(), "Room_" + std::to_string(k + 1));
            Child(room, "Locked");
            Child(room, "Opened");
            Child(room, "Doctor").gameObject().AddComponent<NPC>();
            morgue.builds.push_back({&room, 13011 + k});
            morgue.upgradePointList.push_back({&Child(morgue.transform(), "Point"), 13011 + k});
        }
        // A standing point, so the lounge's teams stand in line.
        lounge.surplusBlackMenPrent = &Child(lounge.transform(), "SurplusBlackMen");
        // Three farewell rooms with the children a room object has.
        for (int r = 0; r < 3; ++r) {
            engine::GameObject& room = engine::GameObject::Create("Room_" + std::to_string(r + 1));
            room.transform().SetParent(&memorial.transform());
            for (const char* child : {"CoffinSeat", "Door", "blackmask", "Seats"})
                Child(room.transform(), child);
            memorial.buildIds.push_back({&room.transform(), 17011 + r});
        }
        // Comes after the loop, when the three rooms and their children are listed in buildIds.
        // The helpers further down walk memorialRooms, not buildIds.
        memorial.Init();
        // Effect items of a dressing room (scale 2) and a farewell room (scale 3).
        UpgradeTips& tips = Make<UpgradeTips>("UpgradeTips");
        // The two items differ in scale as well as in unit, because the scale is what ShownFxUnits
        // uses to tell the copies apart.
        for (const auto& [building, unit, scale] :
             {std::tuple{BuildingType::Embalming, 1301, 2.0f},
              std::tuple{BuildingType::Memorial, 1701, 3.0f}}) {
            UpgradeTipItem& item = Make<UpgradeTipItem>("Fx");
            item.buildingType = building;
            item.focusOnUnitId = unit;
            item.transform().set_localScale({scale, scale, scale});
            tips.upgradeFxItems.emplace_back(&item);
        }
        engine.StepFrame(0.02f);  // the tips sort their items and make the effect pool
    }
    void TearDown() override {
        ObjectPoolManager::Instance().Destroy();
        CemeteryList::ResetSettings();
        BuildingWorld::TearDown();
    }
    // The units of the upgrade effects showing now, told apart by their scale.
    std::vector<int> ShownFxUnits() const {
        // The two items made in SetUp keep the name "Fx" and are passed over, which leaves the
        // effects taken from the pool. A copy has the scale of its item, 2 for unit 1301 and 3 for
        // unit 1701, and 2.5 lies between them. A new item in SetUp with another scale would need
        // a further case here.
        std::vector<int> units;
        for (const UpgradeTipItem* fx : engine::FindObjectsOfType<UpgradeTipItem>())
            if (fx->gameObject().name() != "Fx")
                units.push_back(fx->transform().localScale().x > 2.5f ? 1701 : 1301);
        return units;
    }
    static engine::Transform& Child(engine::Transform& parent, const std::string& name) {
        engine::Transform& child = engine::GameObject::Create(name).transform();
        child.SetParent(&parent);
        return child;
    }
    int OpenMorgueRooms() const { return static_cast<int>(morgue.dressingRooms.size()); }
    // Clearing the saved levels does not touch the venue, so a test that buys the same room again
    // must empty the list of rooms and both records of what is already open.
    void CloseMorgueRooms() {
        morgue.dressingRooms.clear();
        morgue.ownBuilds.clear();
        morgue.idRoomDic.clear();
    }
    int LoungeTeams() const { return static_cast<int>(lounge.blackMen.size()); }
    // Unlike the morgue, whose list is counted by its size, the memorial keeps its rooms listed
    // while they are locked. The unlock flag is what counts as open, and closing a room means
    // taking the flag back.
    int OpenMemorialRooms() const {
        int open = 0;
        for (const MemorialRoom& room : memorial.memorialRooms)
            open += room.unlock ? 1 : 0;
        return open;
    }
    void CloseMemorialRooms() {
        for (MemorialRoom& room : memorial.memorialRooms)
            room.unlock = false;
    }

    template <class T>
    static T& Make(const char* name) {
        return engine::GameObject::Create(name).AddComponent<T>();
    }
    // Raises the saved level directly, one step at a time, with no model, payment or venue
    // involved, so the venue is handed nothing. A refused step ends the helper through the
    // assertion instead of looping forever, but the calling test runs on. Does nothing if the
    // level is already reached.
    static void RaiseTo(int dataID, int level) {
        while (L::GetLevelByDataID(dataID) < level)
            ASSERT_TRUE(L::AddLevelByDataID(dataID));
    }
    // The same climb for the level of the building itself, which is stored apart from the levels
    // of its units.
    static void BuildingTo(int buildingID, int level) {
        while (L::GetLevelByID(buildingID, 1) < level)
            ASSERT_TRUE(L::AddLevelByID(buildingID, 1));
    }
    // The class of a building id at the saved levels.
    BuildingBase& Model(int buildingID) {
        // The fixture owns one model at a time. A further call destroys the previous one, so a
        // reference returned earlier must not be used after it. InitValue comes after the levels
        // are set, which is why the tests raise levels before they call this.
        model = CreateBuildingModel(buildingID);
        EXPECT_TRUE(model);
        model->InitValue(buildingID);
        return *model;
    }
    // Time passes in frames of 0.02 s, so 0.6 s is about 30 frames. The sum is a float, which can
    // make it one frame more or less; checks on delays need a margin wider than that.
    void StepSeconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f)
            engine.StepFrame(0.02f);
    }
    // The unlock counts of `table` at levels below `level`, read from the configuration.
    int CountsBelow(int table, int level) {
        // The level itself is left out: for level 3 the rows of levels 1 and 2 are added. Levels 0
        // and 1 give 0 as long as the table starts at level 1.
        int sum = 0;
        for (const UnlockCountTableMsg& row :
             Config().idUnlockCountTableDict.at(table).unlockCountTableMsgs)
            if (row.level < level) sum += row.count;
        return sum;
    }

    // Initialised in the order written, after the BuildingWorld constructor and before SetUp, so
    // SetUp can link the venues to the registry by address.
    GameSceneManager& registry = Make<GameSceneManager>("GameSceneManager");
    Morgue& morgue = Make<Morgue>("Morgue");
    Cemetery& cemetery = Make<Cemetery>("Cemetery");
    StaffLounge& lounge = Make<StaffLounge>("StaffLounge");
    Memorial& memorial = Make<Memorial>("Memorial");
    WhiteCar& whiteCar = Make<WhiteCar>("WhiteCar");
    std::unique_ptr<BuildingBase> model;
};

// Going through the venue table means a venue added there without a class fails here. The type of
// building 10 is checked as well, because the purchase test casts its model to ParkingBuilding to
// read the count.
TEST_F(BuildingClasses, FactoryMakesOneClassPerBuildingIdAndNoneForOthers) {
    for (const Venue& venue : Venues())
        EXPECT_TRUE(CreateBuildingModel(venue.id())) << venue.name;
    for (int id : {9, 22, 28})
        EXPECT_FALSE(CreateBuildingModel(id)) << id;
    EXPECT_TRUE(dynamic_cast<ParkingBuilding*>(CreateBuildingModel(10).get()));
}

TEST_F(BuildingClasses, CemeteryStartsWithTheBasePlusTheCountPerLevelAboveOne) {
    // The level 4 row gets a count of its own so that the formula shows. The start uses the count
    // of the current level for each level above one: level 4 gives 3 * 3 = 9, while adding up the
    // rows of levels 2 to 4 would give 2 + 2 + 3 = 7.
    for (int table : {14011, 14021})
        for (UnlockCountTableMsg& row :
             Config().idUnlockCountTableDict.at(table).unlockCountTableMsgs)
            row.count = row.level == 4 ? 3 : 2;
    const OriginBuildData& base = Config().originBuildData;
    const struct {
        int rowLevel, columnLevel, rows, columns;
    } cases[] = {
        {0, 0, base.cemeteryRowCount, base.cemeteryColumnCount},
        {1, 1, base.cemeteryRowCount, base.cemeteryColumnCount},
        {2, 1, base.cemeteryRowCount + 2, base.cemeteryColumnCount},
        {3, 4, base.cemeteryRowCount + 4, base.cemeteryColumnCount + 3 * 3},
    };
    // Levels 0 and 1 both give the bare base. Row level 3 gives two steps of 2, so 4 rows more.
    // Rows and columns have different levels in the last two cases, so mixing up the two tables
    // would show.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rowLevel) + "/" + std::to_string(c.columnLevel));
        L::ClearLevelData(1);
        L::InitUnitLevel(1);
        BuildingTo(14, 4);
        // Written straight into the map, so a case can hold any pair of levels, including 0,
        // without passing through purchases.
        L::dataIDLevelDict[14011] = c.rowLevel;
        L::dataIDLevelDict[14021] = c.columnLevel;
        // The rows of the previous case are still in the venue and would be counted again.
        cemetery.cemeteryLists.clear();
        Model(14).InitShowUnitBuilding();
        EXPECT_EQ(static_cast<int>(cemetery.cemeteryLists.size()), c.rows);
        EXPECT_EQ(CemeteryList::column, c.columns);
    }
    // From level 3 to 4 the rows grow once by the count of the level 4 row.
    const std::size_t rows = cemetery.cemeteryLists.size();
    // Continues from the last case: the base plus 4 rows at level 3, and the upgrade adds the 3 of
    // the level 4 row to the rows already there. The result, base + 7, has to fit the ten slots,
    // which holds for a base of up to 3.
    model->UpgardeUnit(14011, CostStatus::Upgrade);
    EXPECT_EQ(L::GetLevelByDataID(14011), 4);
    EXPECT_EQ(cemetery.cemeteryLists.size(), rows + 3);
    EXPECT_FALSE(cemetery.cemeteryLists[0]->FirstGrave()->Find("Lock")->gameObject().activeSelf())
        << "graves per row at their maximum";
}

// A count from the configuration or a saved level stops at what the scene's slots and the table
// allow, with one line, not one per slot that is not there (the fixture's cemetery has 10 row
// slots, its shuttle no car).
TEST_F(BuildingClasses, CountsStopAtTheSlotsAndTheTableWithOneLine) {
    // Both feed the expected value of the second case. A level past the end of the table counts as
    // its last level: a table of 5 rows ending in a count of 2 would add 2 * 4 = 8 rows to the
    // base, whatever higher level is saved.
    const int rowTableLevels =
        static_cast<int>(Config().idUnlockCountTableDict.at(14011).unlockCountTableMsgs.size());
    const int rowCount =
        Config().idUnlockCountTableDict.at(14011).unlockCountTableMsgs.back().count;
    // For each case, arrange runs after the levels are cleared and before the model is made,
    // opened reads how many items the venue then has, and line is a part of the one message
    // expected.
    const struct {
        const char* name;
        std::function<void(BuildingClasses&)> arrange;
        int building;
        std::function<int(BuildingClasses&)> opened;
        int expected;
        const char* line;
    } cases[] = {
        {"rows beyond the scene's slots",
         [](BuildingClasses& t) { t.Config().originBuildData.cemeteryRowCount = 25; }, 14,
         [](BuildingClasses& t) { return static_cast<int>(t.cemetery.cemeteryLists.size()); }, 10,
         "main rows: 25 asked for, only 10 there"},
        {"a row level beyond the table", [](BuildingClasses&) { L::dataIDLevelDict[14011] = 40; },
         14, [](BuildingClasses& t) { return static_cast<int>(t.cemetery.cemeteryLists.size()); },
         Config().originBuildData.cemeteryRowCount + rowCount * (rowTableLevels - 1),
         "the level of data id 14011: 40 asked for"},
        {"cars beyond the scene's cars",
         [](BuildingClasses& t) {
             // The car count belongs to the venue and is not cleared with the levels, so it is set
             // to 0 here. With no car in the scene it has to stay there, although 30 are asked
             // for.
             L::dataIDLevelDict[21011] = 1;
             t.Config().originBuildData.whiteCar = 30;
             t.whiteCar.carCount = 0;
         },
         21, [](BuildingClasses& t) { return t.whiteCar.carCount; }, 0,
         "WhiteCarBuilding: cars at the start: 30 asked for, only 0 there"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two of the cases overwrite the base counts in the shared configuration. The copy is put
        // back at the end of the round so that the next case starts from the loaded values.
        const OriginBuildData origin = Config().originBuildData;
        L::ClearLevelData(1);
        L::InitUnitLevel(1);
        cemetery.cemeteryLists.clear();
        c.arrange(*this);
        // Cleared after arrange and before the model is made, so that the lines counted below come
        // from this start alone.
        engine::Logger::ClearConsole();
        Model(c.building).InitShowUnitBuilding();
        EXPECT_EQ(c.opened(*this), c.expected);
        std::vector<std::string> bounded;
        for (const engine::LogLine& line : engine::Logger::Console())
            if (line.text.find("asked for") != std::string::npos) bounded.push_back(line.text);
        // Exactly one line, however large the gap: 25 rows asked for with 10 slots leaves 15 over,
        // and these must not give 15 lines. The two checks further down exclude the messages for a
        // single grave row or car that finds no place.
        ASSERT_EQ(bounded.size(), 1u);
        EXPECT_NE(bounded[0].find(c.line), std::string::npos) << bounded[0];
        EXPECT_FALSE(engine::Logger::ConsoleContains("墓地数量已经最大"));
        EXPECT_FALSE(engine::Logger::ConsoleContains("no locked car left"));
        Config().originBuildData = origin;
    }

    // A row upgrade whose table count is beyond the slots still free fills them, with one line.
    for (UnlockCountTableMsg& row : Config().idUnlockCountTableDict.at(14011).unlockCountTableMsgs)
        row.count = 50;
    L::ClearLevelData(1);
    L::InitUnitLevel(1);
    BuildingTo(14, 4);
    cemetery.cemeteryLists.clear();
    Model(14).InitShowUnitBuilding();
    // Separates the upgrade from the start before it, so the line found below is the upgrade's
    // own.
    engine::Logger::ClearConsole();
    model->UpgardeUnit(14011, CostStatus::Upgrade);
    EXPECT_EQ(cemetery.cemeteryLists.size(), 10u);
    EXPECT_TRUE(engine::Logger::ConsoleContains("main rows: 50 asked for"));
    EXPECT_FALSE(engine::Logger::ConsoleContains("墓地数量已经最大"));
}

TEST_F(BuildingClasses, RefusedLevelUpsLeaveTheVenueAlone) {
    // Five buildings, each with a unit whose purchase or upgrade hands the venue one more item.
    // The counter reads the venue itself, because a refused level-up must leave that untouched and
    // not just the level.
    const struct {
        int building, dataID;
        std::function<int(BuildingClasses&)> items;  // what the venue was handed
    } classes[] = {
        {14, 14011,
         [](BuildingClasses& t) { return static_cast<int>(t.cemetery.cemeteryLists.size()); }},
        {15, 15011, [](BuildingClasses& t) { return t.LoungeTeams(); }},
        {21, 21011, [](BuildingClasses& t) { return t.whiteCar.carCount; }},
        {17, 17012, [](BuildingClasses& t) { return t.OpenMemorialRooms(); }},
        {13, 13012, [](BuildingClasses& t) { return t.OpenMorgueRooms(); }},
    };
    // Combined with the buildings above this makes 25 cases. The accepted case stands first on
    // purpose: it needs a venue that does not have the item yet, and it proves that the counter
    // moves at all, without which the refusals would prove nothing.
    const struct {
        const char* name;
        std::function<void(BuildingClasses&, BuildingBase&, int dataID)> arrange;
        bool refused;
    } reasons[] = {
        {"accepted", [](BuildingClasses&, BuildingBase&, int) {}, false},
        {"at its maximum",
         [](BuildingClasses&, BuildingBase& m, int d) {
             // Raises the level past the model, so the venue gets no items for these levels. This
             // is why the check compares with the level after arrange and not with the one before
             // it.
             RaiseTo(d, m.unitDataIDMaxLevelDic.at(d));
         },
         true},
        {"busy",
         [](BuildingClasses&, BuildingBase& m, int d) { m.FindUnitRecord(d)->uIsBeUsed = true; },
         true},
        {"unpaid",
         [](BuildingClasses& t, BuildingBase&, int) {
             t.game.wallet().Put(ResourcesType::Money, 0);
         },
         true},
        {"manager limit",
         [](BuildingClasses& t, BuildingBase& m, int d) {
             // The model already exists when the limit is put into the configuration, so
             // UpdateBuildingMessage has to come last for the model to take it in. The changed
             // limit stays in the configuration; the loop deletes the preference that goes with it
             // before the next case.
             t.Config().idUnitModleDict.at(L::GetUnitIDByDataID(d)).upgradelimitId = 1;
             UnitUpgradeLimit& limit = t.Config().idUnitUpgradeLimitDict.at(1);
             limit.managerLv = {1};
             limit.limitLv = {0};
             t.Prefs().SetInt(PrefKeys::GuideOpenManager, 1);
             DirectorManager::Instance().Init(nullptr);  // the limit's manager, not hired
             m.UpdateBuildingMessage();
         },
         true},
    };
    for (const auto& building : classes)
        for (const auto& reason : reasons) {
            SCOPED_TRACE(std::to_string(building.dataID) + ", " + reason.name);
            L::ClearLevelData(1);
            L::InitUnitLevel(1);
            // Undoes what the reasons of the previous round left outside the level data: the
            // manager preference and the emptied wallet. The busy mark needs no undoing, as it
            // follows from a fresh level set-up and model.
            Prefs().DeleteKey(PrefKeys::GuideOpenManager);
            game.wallet().Put(ResourcesType::Money, 1'000'000);
            BuildingTo(building.building, 2);
            BuildingBase& m = Model(building.building);
            // Taken before arrange, since items from earlier rounds may still be in the venue. The
            // start is not run here, so the difference comes from the one call to UpgardeUnit.
            const int before = building.items(*this);
            const int level = L::GetLevelByDataID(building.dataID);
            reason.arrange(*this, m, building.dataID);
            const int arranged = L::GetLevelByDataID(building.dataID);

            // A unit at level 0 is bought and one that is already owned is upgraded. Either way an
            // accepted call adds one level and one item.
            m.UpgardeUnit(building.dataID, level == 0 ? CostStatus::Buy : CostStatus::Upgrade);
            EXPECT_EQ(L::GetLevelByDataID(building.dataID), reason.refused ? arranged : level + 1);
            EXPECT_EQ(building.items(*this), reason.refused ? before : before + 1);
        }
}

// A unit bought by an ad, for free or with a ticket opens in its venue at once, as one bought
// with money does.
TEST_F(BuildingClasses, APurchaseOpensAnItemHoweverItWasPaidFor) {
    // The same unit is paid for in several ways. Money, ads, tickets and free purchases must all
    // end in the same state: level 1, one item open and, for the morgue and the memorial, one
    // effect on the right unit.
    const struct {
        int building, dataID;
        CostStatus status;
        bool opened;
        int fxUnit;  // 0: the venue gives no effect position
    } cases[] = {
        {13, 13012, CostStatus::Buy, true, 1301},     {13, 13012, CostStatus::BuyFree, true, 1301},
        {13, 13012, CostStatus::AdsFree, true, 1301}, {17, 17012, CostStatus::Free, true, 1701},
        {17, 17012, CostStatus::Ticket, true, 1701},  {10, 10012, CostStatus::Buy, true, 0},
        {10, 10012, CostStatus::BuyFree, true, 0},    {10, 10012, CostStatus::AdsFree, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dataID) + " status " +
                     std::to_string(static_cast<int>(c.status)));
        L::ClearLevelData(1);
        L::InitUnitLevel(1);
        // The cases buy the same two rooms again and again, so both venues are emptied first; a
        // room left open would hide a purchase that opened nothing.
        CloseMorgueRooms();
        CloseMemorialRooms();
        StepSeconds(1.3f);  // earlier effects go back to their pool
        BuildingBase& m = Model(c.building);

        m.UpgardeUnit(c.dataID, c.status);
        ASSERT_EQ(L::GetLevelByDataID(c.dataID), 1) << "bought in every case";
        // Both venues were emptied above, so the sum is the number of rooms this purchase opened.
        // Parking is counted on the model, which is new for each case and so starts without
        // earlier purchases.
        int opened = OpenMorgueRooms() + OpenMemorialRooms();
        if (auto* parking = dynamic_cast<ParkingBuilding*>(&m)) opened = parking->parkingLotCount;
        EXPECT_EQ(opened, c.opened ? 1 : 0);
        const std::vector<int> fx = ShownFxUnits();
        ASSERT_EQ(fx.size(), c.fxUnit ? 1u : 0u);
        if (c.fxUnit) {
            EXPECT_EQ(fx[0], c.fxUnit);
        }
    }
}

TEST_F(BuildingClasses, BuyingTheRowOfTheRateGroupRaisesTheReviewFlag) {
    // Rate 1 goes with 10013 and rate 0 with 10014; the other pairing must leave the flag down.
    // The last case has the right pair but a player who has already evaluated, which also keeps it
    // down.
    const struct {
        int rate, dataID, evaluated;
        bool flag;
    } cases[] = {
        {1, 10013, 0, true},  {1, 10014, 0, false}, {0, 10014, 0, true},
        {0, 10013, 0, false}, {1, 10013, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dataID) + " rate " + std::to_string(c.rate));
        L::ClearLevelData(1);
        L::InitUnitLevel(1);
        BuildingTo(10, 3);
        AbData::abDataDic[AbData::rate] = c.rate;
        Prefs().SetInt(PrefKeys::Evaluate, c.evaluated);
        // Lowered by hand because a case that raised it would otherwise make the next one look
        // raised too.
        game.context().canShowEvaluate = false;
        Model(10).UpgardeUnit(c.dataID, CostStatus::Buy);
        // Put back before the assertion, which leaves the test when it fails. The map is static,
        // so a rate left at 1 would reach later tests.
        AbData::abDataDic[AbData::rate] = 0;
        ASSERT_EQ(L::GetLevelByDataID(c.dataID), 1);
        EXPECT_EQ(game.context().canShowEvaluate, c.flag);
    }
}

TEST_F(BuildingClasses, BuildingLevelUpShowsTheNewSceneAfterAMomentAndTellsTheBook) {
    // Stands for the book during the whole test and notes the checks it is sent. The notes are
    // cleared for each case so that the count below belongs to one level-up.
    RecordingHandBook book;
    // Building 13 appears twice: with coins it reaches level 2 and the book is told, without coins
    // it stays at 1 and the book hears nothing. Building 21 does level up, but without a word to
    // the book.
    const struct {
        int building;
        std::function<SceneBuildBase*(BuildingClasses&)> venue;
        const char* bookType;  // nullptr: the book hears nothing
        int coins;
    } cases[] = {
        {13, [](BuildingClasses& t) -> SceneBuildBase* { return &t.morgue; }, "13", 1'000'000},
        {18, [](BuildingClasses& t) -> SceneBuildBase* { return t.registry.cremation.get(); }, "18",
         1'000'000},
        {19, [](BuildingClasses& t) -> SceneBuildBase* { return t.registry.cremationIdle.get(); },
         "19", 1'000'000},
        {21, [](BuildingClasses& t) -> SceneBuildBase* { return &t.whiteCar; }, nullptr, 1'000'000},
        {13, [](BuildingClasses& t) -> SceneBuildBase* { return &t.morgue; }, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.building) + " with " + std::to_string(c.coins) + " coins");
        L::ClearLevelData(1);
        L::InitUnitLevel(1);
        book.checks.clear();
        game.wallet().Put(ResourcesType::Coin, c.coins);
        SceneBuildBase& venue = *c.venue(*this);
        // Set by hand, because the venue keeps the scene level that an earlier case gave it.
        venue.scnenCurLevel = 1;
        Model(c.building).Upgarde();
        const int level = c.coins ? 2 : 1;
        ASSERT_EQ(L::GetLevelByID(c.building, 1), level);

        // The saved level changes at once, the scene later. Checking at 0.6 s and again at 0.8 s
        // places the change between the two, with several frames of margin on both sides.
        StepSeconds(0.6f);
        EXPECT_EQ(venue.scnenCurLevel, 1);
        StepSeconds(0.2f);
        EXPECT_EQ(venue.scnenCurLevel, level);
        const auto& checks = book.checks;
        ASSERT_EQ(checks.size(), c.bookType ? 1u : 0u);
        if (c.bookType) {
            EXPECT_EQ(checks[0].unlockType, c.bookType);
            EXPECT_EQ(checks[0].unlockLevel, 2);
        }
    }
}

TEST_F(BuildingClasses, UnlockCountsReachTheMissionsFromTheStartOn) {
    // The save must be written before the world's missions start. It marks missions 90 and 91 as
    // accepted and unfinished, so that they are already counting when the first unlock is
    // reported.
    std::string saves =
        R"({"batchMissionSaves":[{"missionID":1,"progressValue":0,"missionStateStr":"NotUnLock"}],"missionSaves":[)";
    saves += R"({"missionID":90,"progressValue":0,"missionStateStr":"HasAccepedButNoFinish"},)";
    saves += R"({"missionID":91,"progressValue":0,"missionStateStr":"HasAccepedButNoFinish"}]})";
    Prefs().SetString(PrefKeys::MissionsSave(1), saves);
    // A target of 100 keeps both missions open: the two unlocks of a case bring the progress to 2,
    // far from finishing, so no reward or state change gets in the way.
    mission_test::StartWorld(
        MissionMgr::Instance(), 1,
        R"({"worldMissions":[{"id":1,"municipalMissionId":1,"batchMissionIds":[1]}],)"
        R"("batchMissionGroup":{"desc":"d","tips":"t","batchMissions":[{"id":1,"missionIds":[90,91]}]},)"
        R"("missions":[{"id":90,"conditionTypeStr":"UnlockParkingLot","conditionValue":100,"rewardTypeStr":"Money"},)"
        R"({"id":91,"conditionTypeStr":"UnlockDressingRoom","conditionValue":100,"rewardTypeStr":"Money"}],)"
        R"("municipalMissionGroup":[{"id":1,"missions":[]}]})");
    const auto progress = [](int id) {
        return MissionMgr::Instance().GetMission(id)->progressValue;
    };
    const struct {
        int building, startItem, boughtItem, mission;
    } cases[] = {{10, 10011, 10012, 90}, {13, 13011, 13012, 91}};
    // The levels are not cleared between the cases, which is fine since they concern different
    // buildings and missions. The first item is owned before the model is made, so the start
    // itself has to report it; the purchase then adds one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.building);
        RaiseTo(c.startItem, 1);
        BuildingBase& m = Model(c.building);
        m.InitShowUnitBuilding();
        EXPECT_EQ(progress(c.mission), 1) << "the item opened at the start";
        m.UpgardeUnit(c.boughtItem, CostStatus::Buy);
        EXPECT_EQ(progress(c.mission), 2);
    }
}

TEST_F(BuildingClasses, StaffLoungeStartsWithTheBaseSeatsAndTheCountsBelowItsLevel) {
    // At level 3 the lounge has the base plus the counts of levels 1 and 2. The scene level
    // checked below is that of the building, also 3, not that of the seat unit.
    BuildingTo(15, 3);
    RaiseTo(15011, 3);
    BuildingBase& staff = Model(15);
    staff.InitShowUnitBuilding();
    EXPECT_EQ(LoungeTeams(), Config().originBuildData.staffLoungeCount + CountsBelow(15011, 3));
    EXPECT_EQ(lounge.charge, 0) << "the fee unit is not bought";
    EXPECT_EQ(lounge.scnenCurLevel, 3);

    // Buying the fee unit must set the charge at once, without a new start. The check for more
    // than 0 keeps the comparison from passing with 0 on both sides.
    staff.UpgardeUnit(15041, CostStatus::Buy);
    EXPECT_EQ(lounge.charge, L::GetChargeByDataID(15041));
    EXPECT_GT(lounge.charge, 0);
}

// A hall with one hidden desk for data id 11011 and the billboard objects the start-up opens.
class HallStart : public BuildingClasses {
  public:
    // The children are created before the Reception component is added, so they are there whenever
    // it looks for them. Desk and billboards begin hidden, so a desk that is shown later was
    // opened by the code under test.
    void SetUp() override {
        BuildingClasses::SetUp();
        engine::GameObject& object = engine::GameObject::Create("Reception");
        for (const char* name : {"Billboard_1", "Billboard_2", "PathDirection"})
            engine::GameObject::Create(name, &object.transform()).SetActive(false);
        engine::GameObject& desk = engine::GameObject::Create("Desk", &object.transform());
        desk.SetActive(false);
        reception = &object.AddComponent<Reception>();
        reception->builds.push_back({&desk.transform(), 11011});
        registry.reception = reception;
    }
    Reception* reception = nullptr;
};

// During the guide the desk is known to the reception at level 1, while the saved level stays 0
// and the model counts no receptionist. Its wait is the first entry of the first time table, as no
// purchase has set one.
TEST_F(HallStart, GuideRegistersTheFirstDeskHiddenWithoutBuyingIt) {
    game.context().newbieGuide = true;
    Model(11).InitShowUnitBuilding();
    ASSERT_EQ(reception->seatActors.size(), 1u);
    const ReceptionSeat& desk = reception->seatActors[0];
    EXPECT_EQ(desk.unitId, 11011);
    EXPECT_EQ(desk.level, 1);
    EXPECT_FLOAT_EQ(desk.waitTime, Config().upgradeTimeTables.front().timeTables.front().time);
    EXPECT_FALSE(reception->builds[0].build->gameObject().activeSelf());
    EXPECT_EQ(L::GetLevelByDataID(11011), 0) << "not bought";
    EXPECT_EQ(dynamic_cast<HallBuilding&>(*model).receptionistCount, 0);
}

// Buying the guide's hidden desk opens it: shown, one desk, and no failed second opening.
TEST_F(HallStart, TheGuidesHiddenDeskOpensOnceWhenBought) {
    game.context().newbieGuide = true;
    Model(11).InitShowUnitBuilding();
    engine::Logger::ClearConsole();
    model->UpgardeUnit(11011, CostStatus::BuyFree);
    EXPECT_EQ(L::GetLevelByDataID(11011), 1);
    ASSERT_EQ(reception->seatActors.size(), 1u);
    EXPECT_TRUE(reception->builds[0].build->gameObject().activeSelf());
    EXPECT_EQ(dynamic_cast<HallBuilding&>(*model).receptionistCount, 1);
    EXPECT_FALSE(engine::Logger::ConsoleContains("添加接待员失败"));

    // Hands over the same unit a second time, now that its desk is open. The guide's hidden desk
    // was taken over by the purchase; an open one has to be refused with a message and the list
    // left at one.
    SeatActor again;
    again.unitId = 11011;
    again.level = 1;
    reception->AddReceptionistCount(again, true);
    EXPECT_TRUE(engine::Logger::ConsoleContains("添加接待员失败--->已有当前id 11011"))
        << "an open desk is not opened again";
    EXPECT_EQ(reception->seatActors.size(), 1u);
}

TEST_F(HallStart, DeskServesWithItsTimeRowAndLogsAMissingOne) {
    // Two units work together here: 11011 is the desk and 11021 gives its serving time, so the
    // wait must follow level 3 of 11021 and not the level of the desk.
    RaiseTo(11011, 1);
    RaiseTo(11021, 3);
    Model(11).InitShowUnitBuilding();
    ASSERT_EQ(reception->seatActors.size(), 1u);
    EXPECT_FLOAT_EQ(reception->seatActors[0].waitTime, L::GetTimeByDataID(11021));
    EXPECT_FALSE(engine::Logger::ConsoleContains("接待员不存在唯一匹配的时间数据"));

    // Without this the reception would still hold the desk from the first start, and the second
    // start could not register it anew.
    reception->seatActors.clear();
    reception->ownBuilds.clear();
    // With 11021 gone from the hall's rows the desk has no matching time. It must still open, with
    // a wait of 20, and the gap must be logged as an error.
    for (BuildingDataTable& row : Config().hallTable)
        std::erase(row.unitDataIDList, 11021);
    Model(11).InitShowUnitBuilding();
    ASSERT_EQ(reception->seatActors.size(), 1u);
    EXPECT_FLOAT_EQ(reception->seatActors[0].waitTime, 20);
    EXPECT_TRUE(engine::Logger::ConsoleContains(
        "11011: 接待员不存在唯一匹配的时间数据，请检查数据表!", engine::LogLevel::Error));
}

}  // namespace
