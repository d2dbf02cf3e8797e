// The A/B table and the variant swaps of the loader.

#include "data_test_support.hpp"

namespace {

using data_test::Analytics;
using data_test::CountConsole;
using data_test::DataTest;
using data_test::TempResources;

// Builds a JSON array of ad offers. The ids start at 101, so an offer's position and its id
// differ: position 9 has id 109. Each row starts with the times 10 and 20, which makes a changed
// time easy to tell. A count of 0 gives "[]".
std::string AdsMessages(int count) {
    std::string s = "[";
    for (int i = 1; i <= count; ++i) {
        if (i > 1) s += ",";
        s += R"({"AdsID":)" + std::to_string(100 + i) +
             R"(,"ResurrectionTime":10,"noAdsResurrectionTime":20})";
    }
    return s + "]";
}

// Runs the loader on small temporary files: base data for two worlds, and variant folders that
// hold only some of the tables. A test can then tell a replaced table from one that was kept by
// the value it finds.
class AbSwapTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        res = std::make_unique<TempResources>();
        res->Write("GameData/game_data", R"({"chests":[{"id":1,"chestTypeStr":"Free"}],
            "diamondsValue":{"coin":1,"rareCard":15,"epicCard":25},
            "collectionRelicsRewards":[{"RewardId":1,"rewardValue":5}],
            "dailyLoginData":[{"id":1,"dailyReward":[{"name":"Ticket","reward":1}]}]})");
        res->Write("GameData/profitData", "{}");
        WriteWorld(1, "base1", 11);
        WriteWorld(2, "base2", 11);
        res->Write("GameData/BTest/game_scene_data_1",
                   R"({"parkingTable":[{"level":1,"curModle":"variantB"}],
                       "starLevelRelationConfig":[{"OneSumDiamonds":77,"OneSumCoins":88}]})");
        // ITest has only the hall table and BTest only the parking table of the two, so a swap of
        // one must leave the other at its base value.
        res->Write("GameData/ITest/game_scene_data_1",
                   R"({"hallTable":[{"level":1,"curModle":"variantI"}]})");
        res->Write("GameData/BTest/game_data", R"({"chests":[{"id":9,"chestTypeStr":"Epic"}],
            "diamondsValue":{"coin":3,"rareCard":0,"epicCard":30},
            "collectionCustomerRewards":[{"RewardId":2,"rewardValue":50}]})");
        res->Write("GameData/CTest/game_data",
                   R"({"diamondsValue":{"coin":3,"rareCard":12,"epicCard":30}})");
        res->Write(
            "GameData/T3Test/game_data",
            R"({"dailyLoginData":[{"id":1,"dailyReward":[{"name":"Diamond","reward":20}]}]})");
    }
    void TearDown() override {
        res.reset();
        DataTest::TearDown();
    }
    // The tag goes into both building tables, so a loaded curModle names the file it came from.
    // Writing a world again replaces its file, which the test of the short ad array relies on.
    void WriteWorld(int world, const std::string& tag, int ads) {
        res->Write("GameData/game_scene_data_" + std::to_string(world),
                   R"({"parkingTable":[{"level":1,"curModle":")" + tag +
                       R"("}],"hallTable":[{"level":1,"curModle":")" + tag +
                       R"("}],"starLevelRelationConfig":[{"StartLevel":0,"OneSumDiamonds":5,
                       "OneSumCoins":6},{"StartLevel":1,"OneSumDiamonds":7,"OneSumCoins":8}],"adsmessage":)" +
                       AdsMessages(ads) + "}");
    }
    // Plays a fresh program start with a stored group: state left by earlier loads is reset first,
    // then group and world are stored, because Load reads them. The stored world and the loaded
    // one are the same here; a test that needs them to differ goes through the steps itself.
    bool LoadWith(const std::map<std::string, int>& group, int world = 1) {
        data_test::ResetProcessState();
        StoreGroup(group);
        prefs().SetInt("World", world);
        return dc().Load(world);
    }
    std::unique_ptr<TempResources> res;
};

TEST_F(AbSwapTest, EveryValueAtZeroReadsOnlyTheBaseFiles) {
    ASSERT_TRUE(LoadWith({}));
    // The loader logs this text when it swaps a table, so a count of 0 means no variant was
    // applied.
    EXPECT_EQ(CountConsole("已更改(A/B Test)"), 0);
    EXPECT_EQ(dc().gd->parkingTable[0].curModle, "base1");
}

TEST_F(AbSwapTest, BuildingTablesSwapOnlyAboveZeroAndEightAndNineShareAFolder) {
    struct Case {
        int value;
        std::string parking, hall;
    };
    // Value 1 reads BTest and changes only parking; 8 and 9 both read ITest and change only the
    // hall. Value 4 is above zero, but its folder has no files here, so both tables keep "base1",
    // just as with -1 and 0.
    for (const Case& c :
         {Case{-1, "base1", "base1"}, Case{0, "base1", "base1"}, Case{1, "variantB", "base1"},
          Case{8, "base1", "variantI"}, Case{9, "base1", "variantI"}, Case{4, "base1", "base1"}}) {
        SCOPED_TRACE(c.value);
        ASSERT_TRUE(LoadWith({{"building_upgrade", c.value}}));
        EXPECT_EQ(dc().gd->parkingTable.at(0).curModle, c.parking);
        EXPECT_EQ(dc().gd->hallTable.at(0).curModle, c.hall);
        EXPECT_EQ(CountConsole("parkingTable:已更改(A/B Test)"), c.parking == "variantB" ? 1 : 0);
        // Only the tables the variant holds are replaced, and a missing folder is no error.
        EXPECT_FALSE(engine::Logger::ConsoleContains("", engine::LogLevel::Error));
    }
}

// Three loads follow one another without a reset between them, so a swapped table kept over from
// the previous world would show up as "variantB" in world 2.
TEST_F(AbSwapTest, SwitchingWorldsDropsSwappedTables) {
    ASSERT_TRUE(LoadWith({{"building_upgrade", 1}}));
    EXPECT_EQ(dc().gd->parkingTable[0].curModle, "variantB");
    prefs().SetInt("World", 2);
    ASSERT_TRUE(dc().Load(2));  // the BTest folder has no world-2 file
    EXPECT_EQ(dc().gd->parkingTable[0].curModle, "base2");
    prefs().SetInt("World", 1);
    ASSERT_TRUE(dc().Load(1));
    EXPECT_EQ(dc().gd->parkingTable[0].curModle, "variantB");
}

TEST_F(AbSwapTest, GlobalVariantsReplaceOnlyWhatTheyHold) {
    // All three keys point to the same BTest file, and each one takes only its own tables from it.
    ASSERT_TRUE(
        LoadWith({{"mission_collection", 1}, {"chest_manager", 1}, {"manager_diomond", 1}}));
    const GameData& gd = *dc().gd;
    EXPECT_EQ(gd.collectionRelicsRewards.at(0).rewardValue, 5);     // not in the variant
    EXPECT_EQ(gd.collectionCustomerRewards.at(0).rewardValue, 50);  // replaced
    // Id 9 exists only in the variant, so finding it shows that the lookup by id was built from
    // the swapped chests.
    EXPECT_EQ(gd.chestDic.count(9), 1u);
    EXPECT_EQ(gd.chestDic.at(9).chestType, ChestType::Epic);
    // The variant's coin is 3, but its rareCard is 0, and that single zero keeps the whole set
    // from being replaced, so coin stays at 1.
    EXPECT_EQ(gd.diamondsValue.coin, 1);  // a variant value of 0 leaves the live one
    EXPECT_EQ(CountConsole("diamondsValue:已更改(A/B Test)"), 0);
    // Value 2 reads CTest, where none of the three numbers is 0, so the swap goes through and
    // rareCard changes from 15 to 12.
    ASSERT_TRUE(LoadWith({{"manager_diomond", 2}}));
    EXPECT_EQ(dc().gd->diamondsValue.rareCard, 12);
}

TEST_F(AbSwapTest, ScalarsMonetisationAndStarSums) {
    // The keys work in two ways: x2diamond and originmoney carry the new number itself, while
    // monetizatioin and diamond select a variant file to read from.
    ASSERT_TRUE(LoadWith({{"x2diamond", 6},
                          {"originmoney", 500},
                          {"origindiamond", 0},
                          {"monetizatioin", 1},
                          {"diamond", 1},
                          {"coin", 0}}));
    const GameData& gd = *dc().gd;
    EXPECT_FLOAT_EQ(gd.Adsratiomsg.DoubleDiamonds, 6);
    EXPECT_EQ(gd.originBuildData.originMoney, 500);
    EXPECT_EQ(gd.originBuildData.origindiamond, 0);
    EXPECT_EQ(gd.dailyLoginData.at(0).dailyReward.at(0).name, "Diamond");
    // The variant has one star row: only the first position is copied; coins stay.
    EXPECT_EQ(gd.starLevelRelationConfig[0].OneSumDiamonds, 77);
    EXPECT_EQ(gd.starLevelRelationConfig[1].OneSumDiamonds, 7);
    // The variant row holds 88 coins, but the coin key is 0, so only the diamond sum is copied
    // from that row.
    EXPECT_EQ(gd.starLevelRelationConfig[0].OneSumCoins, 6);
    // The dictionary by star level must show the same sums as the array, or a lookup by level
    // would still return the old 5.
    EXPECT_EQ(gd.starLevelRelationConfigDict.at(0).OneSumDiamonds, 77);
    EXPECT_EQ(gd.starLevelRelationConfigDict.at(1).OneSumDiamonds, 7);

    // The sums come from the variant of the world being loaded, whatever world is stored.
    ASSERT_TRUE(LoadWith({{"diamond", 1}}, 2));
    EXPECT_EQ(dc().gd->starLevelRelationConfig[0].OneSumDiamonds, 5);  // BTest has no world 2
    // World 2 is stored while world 1 is loaded. Had the stored world chosen the variant file,
    // none would be found and the sum would stay 5; 77 shows that the argument of Load decides.
    data_test::ResetProcessState();
    StoreGroup({{"diamond", 1}});
    prefs().SetInt("World", 2);
    ASSERT_TRUE(dc().Load(1));
    EXPECT_EQ(dc().gd->starLevelRelationConfig[0].OneSumDiamonds, 77);
}

TEST_F(AbSwapTest, AdOfferTimesAndLocksGoByPosition) {
    // The ad keys reach an offer by its place in the array, counted from 1. A "_not" key sets
    // noAdsResurrectionTime and a "_ret" key sets ResurrectionTime, while a_special2 and a_diamond
    // at 1 close an offer by clearing openAds.
    ASSERT_TRUE(LoadWith({{"a_money_not", 40},
                          {"a_move_not", 90},
                          {"a_move_ret", 95},
                          {"a_vip_ret", 0},
                          {"a_special2", 1},
                          {"a_diamond", 1}}));
    const auto& ads = dc().gd->adsmessage;
    EXPECT_EQ(ads[0].noAdsResurrectionTime, 40);  // position 1
    EXPECT_EQ(ads[0].ResurrectionTime, 10);
    EXPECT_EQ(ads[8].noAdsResurrectionTime, 90);  // position 9, whatever its AdsID
    EXPECT_EQ(ads[8].ResurrectionTime, 95);
    EXPECT_EQ(ads[5].ResurrectionTime, 10);  // 0 changes nothing
    EXPECT_FALSE(ads[10].openAds);
    EXPECT_FALSE(ads[1].openAds);
    EXPECT_TRUE(ads[2].openAds);
    // The dictionary goes by AdsID: index 8 holds id 109, and the change made by position must be
    // visible there too.
    EXPECT_EQ(dc().gd->adsmessageDict.at(109).noAdsResurrectionTime, 90);

    // An array shorter than the position is left alone.
    WriteWorld(1, "short", 3);
    // With three rows, a_move_not has no position 9 to write to and must not lengthen the array,
    // while a_speedfast_ret still reaches position 3 and turns its 10 into 33.
    ASSERT_TRUE(LoadWith({{"a_move_not", 90}, {"a_special2", 1}, {"a_speedfast_ret", 33}}));
    ASSERT_EQ(dc().gd->adsmessage.size(), 3u);
    EXPECT_EQ(dc().gd->adsmessage[2].ResurrectionTime, 33);
}

// ---- the A/B table itself ----

class AbTableTest : public DataTest {};

// The SDK's answer: a fresh table with the answer's values written in.
AbData Answer(const std::map<std::string, int>& values) {
    // The values live in the static abDataDic, not in the object. Constructing it resets that
    // table, so it has to happen before the values are written.
    AbData answer;
    for (const auto& [key, value] : values)
        AbData::abDataDic[key] = value;
    return answer;
}

TEST_F(AbTableTest, KeysAndFolders) {
    // Constructed for its effect on the static table, so the size check does not depend on what an
    // earlier test left there.
    AbData reset;
    EXPECT_EQ(AbData::Keys().size(), 65u);
    EXPECT_EQ(AbData::abDataDic.size(), 65u);
    EXPECT_EQ(AbData::Keys().front(), "building_upgrade");
    EXPECT_EQ(AbData::Keys()[16], "a_money_ret");
    EXPECT_EQ(AbData::Keys()[17], "a_money_not");
    EXPECT_EQ(AbData::Keys()[36], "a_money");
    EXPECT_EQ(AbData::Keys().back(), "newbee");
    // Values outside 1 to 9 lead to the base folder; 10 is the first one past the upper end.
    for (int v : {0, 10, -1})
        EXPECT_EQ(AbData::GetPath(v), "GameData/");
    EXPECT_EQ(AbData::GetPath(1), "GameData/BTest/");
    EXPECT_EQ(AbData::GetPath(7), "GameData/HTest/");
    EXPECT_EQ(AbData::GetPath(8), AbData::GetPath(9));
}

TEST_F(AbTableTest, FirstAnswerTakesEveryKeyAndReportsTheGroup) {
    ShopData shop;
    // The hook gives AbTest the local catalogue, so the test can read the swapped reward from it
    // after Init.
    AbTest::loadedShopCatalogue = [&] { return &shop; };
    ASSERT_TRUE(dc().Load(1));  // first load: no group yet, table at 0
    EXPECT_FALSE(AbTest::IsAbTest());
    EXPECT_TRUE(Analytics().values[2].empty());

    AbData answer = Answer({{"building_upgrade", 1},
                            {"nopass", 1},
                            {"chest_manager", 1},
                            {"banner", 1},
                            {"shopad_diamond", 25}});
    AbTest::Init(&answer);
    EXPECT_TRUE(AbTest::IsAbTest());
    EXPECT_EQ(prefs().GetInt("abtest_building_upgrade"), 1);
    // Keys the answer left at 0 are stored as well, not just the five that were set.
    for (const std::string& key : AbData::Keys())
        EXPECT_TRUE(prefs().HasKey("abtest_" + key));
    EXPECT_EQ(shop.adDiamondsReward.adReward, 25);
    // The configuration was reloaded with the swap.
    ASSERT_TRUE(dc().gd);
    EXPECT_EQ(CountConsole("parkingTable:已更改(A/B Test)"), 1);
    // The np and cm parts are 1 because of nopass and chest_manager; flags the answer did not set
    // appear as 0.
    EXPECT_EQ(Analytics().dimension[2], "np1_nr0_cm1_md0");
    EXPECT_EQ(Analytics().dimension[3], "io0_ba1_sa0");
    // The possible values are listed in full: four flags give 2 x 2 x 2 x 2 = 16 combinations with
    // the last flag changing fastest, and the three flags of dimension 3 give 8.
    ASSERT_EQ(Analytics().values[2].size(), 16u);
    EXPECT_EQ(Analytics().values[2].front(), "np0_nr0_cm0_md0");
    EXPECT_EQ(Analytics().values[2][1], "np0_nr0_cm0_md1");
    EXPECT_EQ(Analytics().values[2].back(), "np1_nr1_cm1_md1");
    ASSERT_EQ(Analytics().values[3].size(), 8u);
}

TEST_F(AbTableTest, ValuesOtherThanZeroOrOneSetNoDimension) {
    StoreGroup({{"chest_manager", 2}});
    AbTest::Init();
    // A chest_manager of 2 matches none of the listed combinations, so the whole dimension stays
    // unset, while dimension 3, whose flags are all 0, is still reported.
    EXPECT_EQ(Analytics().dimension[2], "");
    EXPECT_EQ(Analytics().values[2].size(), 16u);
    EXPECT_EQ(Analytics().dimension[3], "io0_ba0_sa0");
}

TEST_F(AbTableTest, ReturningPlayerTakesOnlyAdKeysAndMonetisation) {
    StoreGroup({{"building_upgrade", 2}, {"a_vip_ret", 100}});
    // Reads the stored group into the table, as the next check shows.
    AbTest::GetVersion();
    EXPECT_EQ(AbData::Get("building_upgrade"), 2);
    // Building the answer has already put 3 into the shared table, so the 2 read after Init shows
    // that the stored value was brought back.
    AbData answer =
        Answer({{"building_upgrade", 3}, {"a_vip_ret", 250}, {"monetizatioin", 1}, {"nopass", 1}});
    AbTest::Init(&answer);
    EXPECT_EQ(AbData::Get("building_upgrade"), 2);
    EXPECT_EQ(AbData::Get("a_vip_ret"), 250);
    EXPECT_EQ(AbData::Get("monetizatioin"), 1);
    EXPECT_EQ(AbData::Get("nopass"), 0);
    EXPECT_TRUE(AbTest::IsMonetizatioin());
    EXPECT_EQ(prefs().GetInt("abtest_building_upgrade"), 2);
}

TEST_F(AbTableTest, TimeOutGivesTheDefaultGroupAndALateAnswerCountsAsReturning) {
    ShopData shop;
    shop.adDiamondsReward.adReward = 10;
    AbTest::loadedShopCatalogue = [&] { return &shop; };
    AbTest::DefaultInit();
    EXPECT_TRUE(AbTest::IsAbTest());
    EXPECT_TRUE(engine::Logger::ConsoleContains("AbTest : 默认赋值"));
    int stored = 0;
    for (const std::string& key : AbData::Keys()) {
        stored += prefs().HasKey("abtest_" + key);
        // The fallback of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(prefs().GetInt("abtest_" + key, -1), 0);
    }
    EXPECT_EQ(stored, 65);
    // A second time-out does nothing.
    engine::Logger::ClearConsole();
    // The first time-out stored a group, so this call has to stop early; the cleared console makes
    // a repeated message visible.
    AbTest::DefaultInit();
    EXPECT_FALSE(engine::Logger::ConsoleContains("AbTest : 默认赋值"));
    // The late answer.
    AbData answer = Answer({{"building_upgrade", 1}, {"a_money_ret", 70}, {"shopad_diamond", 5}});
    // The stored zeros now count as the player's group, so building_upgrade stays 0 while the ad
    // key takes its 70.
    AbTest::Init(&answer);
    EXPECT_EQ(AbData::Get("building_upgrade"), 0);
    EXPECT_EQ(AbData::Get("a_money_ret"), 70);
    EXPECT_EQ(shop.adDiamondsReward.adReward, 10);  // the shop swap is a first answer's only
    AbTest::Init(nullptr);                          // an empty answer changes nothing
    EXPECT_EQ(AbData::Get("a_money_ret"), 70);
}

TEST_F(AbTableTest, DebugPanelSetsKeysOfTheTableOnly) {
    AbTest::GetVersion();
    AbTest::GMSetData("income", 2);
    EXPECT_EQ(AbData::Get("income"), 2);
    // A key the table does not know is dropped, and must not appear in the table or in the
    // preferences.
    AbTest::GMSetData("no_such_key", 3);
    EXPECT_FALSE(prefs().HasKey("abtest_no_such_key"));
    EXPECT_FALSE(AbData::HasKey("no_such_key"));
}

}  // namespace
