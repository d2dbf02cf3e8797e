// The configuration loader on small tables of its own: fallbacks, fatal errors,
// derived lookups and the income ratio rule.

#include "data_test_support.hpp"
#include "framework/g.hpp"

namespace {

using data_test::CountConsole;
using data_test::DataTest;
using data_test::TempResources;

// The third income ratio is 0.0, so index 2 finds an entry that is not positive while index 7
// finds no entry at all; the income ratio test tells the two apart by the logged error. Index 1
// gives 1.5 for income, 2.0 for money and 3.0 for the time machine.
const char* kProfit = R"({"incomeRatio":[1.0,1.5,0.0],"moneyRatio":[1.0,2.0],
    "timemachineRatio":[1.0,3.0]})";

// Several tests derive their expectations from these numbers. The odd charges show what becomes of
// a half after scaling by 1.5, the charge of -7 shows that the sign is dropped, the counts 2, 3, 4
// give the running totals 0, 2, 5, and units 1102 and 1103 fall on either side of the IsSingle
// rule.
const char* kWorld1 = R"({
  "unitData":[{"id":10011,"unitID":1001,"dataType":0,"upgradeDataID":1}],
  "upgradeChargeTables":[{"id":1,"chargeTables":[
      {"level":1,"charge":15},{"level":2,"charge":-7},{"level":3,"charge":3}]}],
  "upgradeUnlockCountTables":[{"id":5,"unlockCountTableMsgs":[
      {"level":1,"count":2},{"level":2,"count":3},{"level":3,"count":4}]}],
  "unitModle":[{"unitID":1102},{"unitID":1103}],
  "userControl":{"gratuityCoefficientA":0.5,"gratuityCoefficientB":3},
  "originBuildData":{"churchSeatCount":12},
  "adsmessage":[{"AdsID":1},{"AdsID":2}]
})";

class LoaderTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        res = std::make_unique<TempResources>();
        // The unlock rows stand out of track order, and three of them share order 2 with id 6
        // written before id 5, so DerivedLookups sees both the sort and its tie-break. Worlds 1
        // and 2 are both configured, but a scene table is written for world 1 alone, which the
        // fallback test depends on.
        res->Write("GameData/game_data", R"({"unlockDatas":[
            {"id":1,"order":1,"needLevel":2},{"id":2,"order":2,"needLevel":3},
            {"id":3,"order":3,"needLevel":0},{"id":4,"order":0,"needLevel":9,"level":7},
            {"id":6,"order":2,"needLevel":1},{"id":5,"order":2,"needLevel":1}],
            "worldConfigs":[{"id":1},{"id":2}], "levels":[{"id":1},{"id":2}]})");
        res->Write("GameData/profitData", kProfit);
        res->Write("GameData/game_scene_data_1", kWorld1);
    }
    void TearDown() override {
        // The order mirrors SetUp: this fixture's tables go first, then the base fixture ends.
        res.reset();
        DataTest::TearDown();
    }
    std::unique_ptr<TempResources> res;
};

TEST_F(LoaderTest, MissingWorldFileFallsBackToTheFirstWorld) {
    // World 2 has no scene table here, so the load succeeds with the first world's rows while
    // gameDataId keeps the requested 2. The substitution is reported as an error that names world
    // 2.
    ASSERT_TRUE(dc().Load(2));
    EXPECT_EQ(dc().gameDataId, 2);
    EXPECT_TRUE(engine::Logger::ConsoleContains("数据表数组越界。当前读取的场景数据为第 -2- 个场景",
                                                engine::LogLevel::Error));
    EXPECT_EQ(dc().gd->unitData.size(), 1u);
    EXPECT_EQ(dc().gd->originBuildData.churchSeatCount, 12);
}

TEST_F(LoaderTest, MissingRequiredTablesAreFatalAndNamed) {
    std::string reported;
    // The handler holds a reference to the local string, so it must not be called once this test
    // has returned.
    DataCenter::fatalHandler = [&](const std::string& m) { reported = m; };
    for (const char* path : {"GameData/game_data", "GameData/profitData"}) {
        SCOPED_TRACE(path);
        dc().Reset();
        res->Remove(path);
        EXPECT_FALSE(dc().Load(1));
        EXPECT_FALSE(dc().gd);
        EXPECT_NE(dc().LastError().find(path), std::string::npos) << dc().LastError();
        EXPECT_EQ(reported, dc().LastError());
        // Both tables are put back after each round, so the next round lacks just the one it
        // removes. An empty object is enough for game_data, since its members may be missing.
        res->Write("GameData/game_data", "{}");
        res->Write("GameData/profitData", kProfit);
    }
    // No world file at all, not even the first world's.
    res->Remove("GameData/game_scene_data_1");
    // World 3 falls back to the first world, whose file is gone too, so the error names the first
    // world's path and not the one asked for.
    EXPECT_FALSE(dc().Load(3));
    EXPECT_NE(dc().LastError().find("GameData/game_scene_data_1"), std::string::npos);
}

TEST_F(LoaderTest, MalformedTableNamesTheFileAndThePosition) {
    res->Write("GameData/game_data", "{\n  \"levels\": [1, 2,,]\n}");
    EXPECT_FALSE(dc().Load(1));
    EXPECT_NE(dc().LastError().find("GameData/game_data"), std::string::npos);
    EXPECT_NE(dc().LastError().find("line 2"), std::string::npos) << dc().LastError();

    // A wrong member type keeps the default and is reported with the file's name.
    res->Write("GameData/game_data", R"({"adsConfig":{"dayAdsPackPanel":"three"}})");
    // Emptying the console first ensures that a match below comes from this load and not from the
    // failed one above.
    engine::Logger::ClearConsole();
    ASSERT_TRUE(dc().Load(1));
    EXPECT_EQ(dc().gd->adsConfig.dayAdsPackPanel, 0);
    EXPECT_TRUE(engine::Logger::ConsoleContains("GameData/game_data: adsConfig.dayAdsPackPanel",
                                                engine::LogLevel::Error));
}

// A member that no field reads is a warning naming the table and the record; a comment is neither
// a warning nor a member the table holds.
TEST_F(LoaderTest, UnknownMembersAreWarningsWithTheirRecordAndCommentsAreNot) {
    engine::Logger::ClearConsole();
    // Reading the text directly keeps the other tables out of the console, so the whole list of
    // warnings can be compared.
    std::optional<GameData> gd = DataManager::ReadText<GameData>(
        R"({"//": "made by hand", "levels": [{"id": 1}, {"id": 2, "//": "", "leve": 3}]})",
        "GameData/game_data");
    ASSERT_TRUE(gd);
    std::vector<std::string> warnings;
    for (const engine::LogLine& line : engine::Logger::Console())
        if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
    // Comparing the full vector proves that neither "//" member added a warning. The record index
    // counts from 0: the row with id 2 is levels[1].
    EXPECT_EQ(warnings, std::vector<std::string>{"DataManager::ReadObject -> GameData/game_data: "
                                                 "levels[1]: unknown key \"leve\""});
    EXPECT_TRUE(gd->Has("levels"));
    EXPECT_FALSE(gd->Has("//"));
}

TEST_F(LoaderTest, NumbersBeyondADoubleAreReportedWithTheTableOrTheStoreKey) {
    // A 1 followed by 400 zeros is far above the largest double, about 1.8e308. The table below
    // uses exponent form and the stored map uses plain digits, so both spellings are covered.
    const std::string huge = "1" + std::string(400, '0');
    res->Write("GameData/game_data", R"({"levels": [{"id": 1}, {"id": -1e400}]})");
    EXPECT_FALSE(dc().Load(1));
    EXPECT_NE(dc().LastError().find("GameData/game_data"), std::string::npos) << dc().LastError();
    EXPECT_NE(dc().LastError().find("number overflow"), std::string::npos) << dc().LastError();

    // The stored item map is dropped with a line naming its key; the game starts without it.
    res->Write("GameData/game_data", "{}");
    prefs().SetString("data_center", R"({"keys": ["Money"], "values": [)" + huge + "]}");
    engine::Logger::ClearConsole();
    // A broken saved map does not stop the start, whereas the same kind of number in a table made
    // Load fail above. Money then reads as 0.
    ASSERT_TRUE(dc().Load(1));
    EXPECT_EQ(dc().GetMoney(), 0);
    EXPECT_TRUE(engine::Logger::ConsoleContains("data_center", engine::LogLevel::Error));
    EXPECT_TRUE(engine::Logger::ConsoleContains("number overflow", engine::LogLevel::Error));
}

TEST_F(LoaderTest, IncomeRatioScalesChargesOncePerLoad) {
    // Table of cases: A/B "income" value → ratio and charges (15, -7, 3).
    struct Case {
        int income;
        float ratio;
        std::vector<int> charges;
        bool logged;
    };
    // Index 1 scales by 1.5: 15 gives 22.5 and ends as 22, 7 gives 10.5 and ends as 10, 3 gives
    // 4.5 and ends as 4. Indexes 2 and 7 both end with ratio 1, but only index 2 reaches an entry,
    // the 0.0, and logs an error.
    for (const Case& c : {Case{0, 1.0f, {15, 7, 3}, false}, Case{1, 1.5f, {22, 10, 4}, false},
                          Case{2, 1.0f, {15, 7, 3}, true}, Case{7, 1.0f, {15, 7, 3}, false}}) {
        SCOPED_TRACE(c.income);
        // Each case needs a fresh state: the ratio is static, and the error logged for index 2
        // would otherwise still be in the console when index 7 expects none.
        data_test::ResetProcessState();
        StoreGroup({{"income", c.income}});
        ASSERT_TRUE(dc().Load(1));
        const GameData& gd = *dc().gd;
        EXPECT_FLOAT_EQ(gd.profitData.income, c.ratio);
        std::vector<int> charges;
        for (const auto& row : gd.idChargeTableDict.at(1).chargeTables)
            charges.push_back(row.charge);
        EXPECT_EQ(charges, c.charges);
        // The list read from the file and the lookup by id must agree; a charge scaled in one of
        // them alone would fail here or in the comparison above.
        EXPECT_EQ(gd.upgradeChargeTables[0].chargeTables[0].charge, c.charges[0]);
        EXPECT_EQ(engine::Logger::ConsoleContains("调整abtest:income失败！不可以为非正数"),
                  c.logged);
        // A reload reads the tables afresh: the scaling applies once.
        dc().gd.reset();
        // With gd emptied, this load cannot take the shortcut for a world already loaded. A ratio
        // applied on top of scaled charges would show here as 33 instead of 22.
        ASSERT_TRUE(dc().Load(1));
        EXPECT_EQ(dc().gd->idChargeTableDict.at(1).chargeTables[0].charge, c.charges[0]);
    }
    EXPECT_FLOAT_EQ(UpgradeChargeTable::chargeRatio, 1.0f);
    // A reload with an index outside the array scales by 1, not by an earlier load's ratio.
    data_test::ResetProcessState();
    StoreGroup({{"income", 1}});
    // This load leaves 1.5 in the static chargeRatio, so the value of 1 expected below can only
    // come from the second load setting it again.
    ASSERT_TRUE(dc().Load(1));
    AbTest::GMSetData("income", 7);  // stores the value and reloads
    ASSERT_TRUE(dc().gd);
    EXPECT_FLOAT_EQ(dc().gd->profitData.income, 1.0f);
    EXPECT_FLOAT_EQ(UpgradeChargeTable::chargeRatio, 1.0f);
    EXPECT_EQ(dc().gd->idChargeTableDict.at(1).chargeTables[0].charge, 15);
}

TEST_F(LoaderTest, ProfitValuesOfTheFileStayWhereTheIndexFindsNoRatio) {
    res->Write("GameData/profitData", R"({"incomeRatio":[1.0,1.5],"moneyRatio":[1.0,2.0],
        "timemachineRatio":[1.0,3.0],"income":1.25,"money":1.75,"diamond":4,"coin":5,
        "timemachine":2.5})");
    // Table of cases: one A/B index for income, money and time machine → the chosen values and
    // the first charge (15 in the file).
    struct Case {
        int index;
        float income, money, timemachine;
        int charge;
    };
    // Index 1 takes the second entry of each ratio array. Index 2 lies past the two entries and -1
    // before them, so the file's own 1.25, 1.75 and 2.5 stay. The charge remains 15 in those
    // cases: an income value written in the file does not scale charges, only a ratio picked by
    // index does.
    for (const Case& c : {Case{1, 1.5f, 2.0f, 3.0f, 22}, Case{2, 1.25f, 1.75f, 2.5f, 15},
                          Case{-1, 1.25f, 1.75f, 2.5f, 15}}) {
        SCOPED_TRACE(c.index);
        data_test::ResetProcessState();
        StoreGroup({{"income", c.index}, {"money", c.index}, {"Timemachine", c.index}});
        ASSERT_TRUE(dc().Load(1));
        const ProfitData& p = dc().gd->profitData;
        EXPECT_FLOAT_EQ(p.income, c.income);
        EXPECT_FLOAT_EQ(p.money, c.money);
        EXPECT_FLOAT_EQ(p.timemachine, c.timemachine);
        EXPECT_FLOAT_EQ(p.diamond, 4);  // never chosen by the load
        EXPECT_FLOAT_EQ(p.coin, 5);
        EXPECT_EQ(dc().gd->idChargeTableDict.at(1).chargeTables[0].charge, c.charge);
    }
}

// A record with a derived lookup that its Init fills, as the mission tables have.
struct IndexedRows : JsonBase {
    std::vector<int> ids;
    std::map<int, std::size_t> positionOfId;  // not in the file
    int inits = 0;
    // The reader visits the members named here, so positionOfId and inits stay out of the file
    // format and are left to Init.
    template <class V>
    void Fields(V& v) {
        v("ids", ids);
    }
    void Init() override {
        ++inits;
        // Maps each id to its index in the list. If an id occurred twice, the later position would
        // replace the earlier one.
        for (std::size_t i = 0; i < ids.size(); ++i)
            positionOfId[ids[i]] = i;
    }
};

TEST_F(LoaderTest, ReadingARecordRunsItsInitOnce) {
    res->Write("GameData/Rows", R"({"ids":[7,3,9]})");
    std::optional<IndexedRows> rows =
        DataManager::GetInstance().ReadObject<IndexedRows>("GameData/Rows");
    ASSERT_TRUE(rows);
    // The counter is needed because a second Init would rebuild the same map and go unnoticed in
    // the comparison below.
    EXPECT_EQ(rows->inits, 1);
    const std::map<int, std::size_t> expected{{3, 1}, {7, 0}, {9, 2}};
    EXPECT_EQ(rows->positionOfId, expected);
    // A missing file yields an empty optional, so callers must test the result before using it.
    EXPECT_FALSE(DataManager::GetInstance().ReadObject<IndexedRows>("GameData/NoRows"));
}

TEST_F(LoaderTest, DerivedLookups) {
    StoreGroup({{"money", 1}, {"Timemachine", 1}});
    ASSERT_TRUE(dc().Load(1));
    const GameData& gd = *dc().gd;
    EXPECT_FLOAT_EQ(gd.profitData.money, 2.0f);
    EXPECT_FLOAT_EQ(gd.profitData.timemachine, 3.0f);
    // Unlock track: order then id; running level from 1 over ranked rows.
    std::vector<std::pair<int, int>> idLevel;
    for (const UnlockData& u : gd.unlockDataList)
        idLevel.push_back({u.id, u.level});
    // Id 4 has order 0, so it is not ranked and keeps its own level 7. The others add needLevel to
    // a running level that starts at 1: id 1 gives 1+2=3, id 2 gives 6, id 5 gives 7, id 6 gives
    // 8, and id 3 adds 0 and stays at 8.
    const std::vector<std::pair<int, int>> expected{{4, 7}, {1, 3}, {2, 6}, {5, 7}, {6, 8}, {3, 8}};
    EXPECT_EQ(idLevel, expected);
    // Unlock-count running totals.
    const auto& rows = gd.idUnlockCountTableDict.at(5).unlockCountTableMsgs;
    // Each total counts the rows before it and leaves out its own: 0, then 2, then 2+3=5.
    EXPECT_EQ(rows[0].curLevelCount, 0);
    EXPECT_EQ(rows[1].curLevelCount, 2);
    EXPECT_EQ(rows[2].curLevelCount, 5);
    // The start value for unit 1201 comes from churchSeatCount in originBuildData.
    EXPECT_EQ(gd.unitIDInitValueDic.at(1201), 12);
    EXPECT_EQ(gd.unitIDInitValueDic.size(), 15u);
    EXPECT_FLOAT_EQ(GameDataHooks::gratuityCoefficient_A, 0.5f);
    EXPECT_FLOAT_EQ(GameDataHooks::gratuityCoefficient_B, 3.0f);
    EXPECT_FALSE(gd.idUnitModleDict.at(1102).IsSingle);
    EXPECT_TRUE(gd.idUnitModleDict.at(1103).IsSingle);
    // Camera bounds missing from the file keep their defaults.
    EXPECT_FLOAT_EQ(gd.cameraBoundary.minSize, 20);
    EXPECT_FLOAT_EQ(gd.cameraBoundary.maxSize, 30);
    EXPECT_FLOAT_EQ(gd.cameraBoundary.startSize, 20);
    EXPECT_EQ(gd.cameraBoundary.minBoundary, engine::Vector4());
    EXPECT_FLOAT_EQ(gd.cameraBoundary.CameraStartPosition.x, -20.0f);
    EXPECT_FLOAT_EQ(gd.cameraBoundary.CameraStartPosition.y, -6.8f);
    // Addresses are compared because GetLevelData returns a reference to the stored row. Id 3 is
    // not among the levels, and with true as second argument the shared FakeLevelData comes back.
    EXPECT_EQ(&gd.GetLevelData(2, false), &gd.levels[1]);
    EXPECT_EQ(&gd.GetLevelData(3, true), &GameData::FakeLevelData);
}

TEST_F(LoaderTest, LaterRowsReplaceEarlierOnesAndHooksRun) {
    res->Write("GameData/game_data",
               R"({"worldConfigs":[{"id":1,"icon":"a"},{"id":1,"icon":"b"}]})");
    int unlockInits = 0;
    GameDataHooks::initUnlockInformation = [&](const GameData&) { ++unlockInits; };
    std::pair<float, float> vault;
    GameDataHooks::setVaultCoefficients = [&](float a, float b) { vault = {a, b}; };
    GameDataHooks::vipNumber = [] { return 9; };
    ASSERT_TRUE(dc().Load(1));
    EXPECT_EQ(dc().gd->worldMessageDic.at(1).icon, "b");
    EXPECT_EQ(unlockInits, 1);
    // The hook receives gratuityCoefficientA and gratuityCoefficientB from the world table, in
    // that order.
    EXPECT_EQ(vault, std::make_pair(0.5f, 3.0f));
    dc().gd->Adsratiomsg.multipleVIPmoney = {3.0f, 4.9f};
    // A VIP number of 9 lies beyond the two entries, so the last one, 4.9, is used and its
    // fraction dropped.
    EXPECT_EQ(dc().gd->GetMultipleVIPPmoney(), 4);
}

TEST_F(LoaderTest, LoadingTheLoadedWorldReadsNothing) {
    ASSERT_TRUE(dc().Load(1));
    GameData* first = dc().gd.get();
    res->Remove("GameData/game_data");  // a read would fail now
    EXPECT_TRUE(dc().Load(1));
    EXPECT_EQ(dc().gd.get(), first);
    // World 2 is configured, yet the load fails because game_data was removed above, which shows
    // that changing worlds does read the tables.
    EXPECT_FALSE(dc().Load(2));  // another world reads again
}

TEST_F(LoaderTest, ItemMapIsRestoredFromThePreferences) {
    prefs().SetString("data_center", R"({"keys":["Money","Diamond"],"values":[40,7]})");
    ASSERT_TRUE(dc().Load(1));
    EXPECT_EQ(dc().GetMoney(), 40);
    // Asking for 8 of 7 diamonds is refused as a whole: the amount stays 7 instead of falling to 0
    // or below.
    EXPECT_FALSE(dc().UseDiamonds(8));
    EXPECT_EQ(dc().GetItemAmount("Diamond"), 7);
    EXPECT_TRUE(dc().UseMoney(15));
    dc().AddItem("Ticket", 2);
    EXPECT_TRUE(dc().HasEnoughItems("Ticket", 2));
    dc().Save();
    // Both the items and gd are emptied after Save, so 25 (40 less 15) and the two tickets can
    // only come back through the preferences.
    dc().items.clear();
    dc().gd.reset();
    ASSERT_TRUE(dc().Load(1));
    EXPECT_EQ(dc().GetMoney(), 25);
    EXPECT_EQ(dc().GetItemAmount("Ticket"), 2);
}

TEST(UnlockCountTableMsg, CopyMakesTheNextLevel) {
    UnlockCountTableMsg row;
    row.level = 4;
    row.upgradeCost = 90;
    row.unitReward = 3;
    row.count = 2;
    row.curLevelCount = 6;
    UnlockCountTableMsg next;
    next.Copy(row);
    // Copy raises the level by one and carries the rest over as it is. curLevelCount stays 6; the
    // row's count of 2 is not added to it.
    EXPECT_EQ(next.level, 5);
    EXPECT_EQ(next.upgradeCost, 90);
    EXPECT_FLOAT_EQ(next.unitReward, 3);
    EXPECT_EQ(next.count, 2);
    EXPECT_EQ(next.curLevelCount, 6);
}

}  // namespace

namespace {

// The framework reaches the live configuration as G::dc.
TEST_F(DataTest, FrameworkReachesTheConfigurationThroughG) {
    // Equal addresses prove that G::dc is the one instance itself, so a load through dc() is
    // visible to the framework at once.
    EXPECT_EQ(&G::dc, &DataCenter::Instance());
    // Before a load the lookup answers with the text "NULL", not with an empty string or a
    // failure.
    EXPECT_EQ(G::GetBuilingUnitId("Hall"), "NULL");  // nothing loaded yet
    ASSERT_TRUE(dc().Load(1));
    EXPECT_EQ(G::GetBuilingUnitId("Hall"), "Building_Hall");
    EXPECT_EQ(G::GetBuilingUnitId("Receptionist"), "Unit_Receptionist");
}

}  // namespace
