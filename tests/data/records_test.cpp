// After-read steps and operations of the records: enumerations by name,
// repair points, the shop catalogue and the star total.

#include "data_test_support.hpp"

namespace {

using data_test::DataTest;

template <class T>
T Read(const std::string& text) {
    // The check is an EXPECT because ASSERT macros return without a value and cannot be used in a
    // function that returns T. After a failed read the caller gets a default record, so the test
    // goes on without touching an empty optional.
    auto record = DataManager::ReadText<T>(text, "test");
    EXPECT_TRUE(record.has_value());
    return record.value_or(T{});
}

TEST_F(DataTest, EnumerationsAreParsedByName) {
    EXPECT_EQ(
        Read<ResourcesReward>(R"({"resourceTypeStr":"EpicChest","rewardValue":1})").resourceType,
        ResourcesType::EpicChest);
    // An empty name and a missing one both mean None and are not errors, unlike the unknown name
    // further down.
    EXPECT_EQ(Read<ResourcesReward>(R"({"resourceTypeStr":""})").resourceType, ResourcesType::None);
    EXPECT_EQ(Read<ResourcesUsed>(R"({"useValue":3})").resourceType, ResourcesType::None);
    EXPECT_EQ(ResourcesUsed("Diamond").resourceType, ResourcesType::Diamond);
    // The constructors work in both directions: the one above turns a name into the enumeration
    // value, this one fills in the name from the value.
    EXPECT_EQ(ResourcesUsed(ResourcesType::Coin, 4).resourceTypeStr, "Coin");
    EXPECT_EQ(Read<ChestItem>(R"({"chestItemType":"SpecifiedCard"})").itemType,
              ChestItemType::SpecifiedCard);
    EXPECT_EQ(Read<ChestBlacklist>(R"({"chestTypeStr":"Almost"})").chestType, ChestType::Almost);
    EXPECT_EQ(Read<TreasureChestData>(R"({"chestTypeStr":"Rare"})").chestType, ChestType::Rare);
    EXPECT_EQ(Read<RepairEvent>(R"({"limitType":"UpgradeValue"})").m_limitType,
              RepairLimitType::UpgradeValue);
    EXPECT_EQ(Read<TipMsg>(R"({"iconType":"Star"})").resourcesType, ResourcesType::Star);
    // This has to stand before the read of "Gold", which logs an error of its own.
    EXPECT_FALSE(engine::Logger::ConsoleContains("", engine::LogLevel::Error));

    // An unknown name is a logged data error that keeps the default.
    const auto reward = Read<ResourcesReward>(R"({"resourceTypeStr":"Gold","rewardValue":5})");
    EXPECT_EQ(reward.resourceType, ResourcesType::None);
    EXPECT_EQ(reward.rewardValue, 5);
    EXPECT_TRUE(engine::Logger::ConsoleContains("配置表ResourcesReward中找不到键值：Gold",
                                                engine::LogLevel::Error));
    EXPECT_EQ(Read<ChestItem>(R"({"chestItemType":"money"})").itemType, ChestItemType::None);

    std::string error;
    // The failure is reported through the return value and the error text, so a caller must look
    // at one of them.
    EXPECT_FALSE(ChestBlacklist::ToJsonText(ChestBlacklist{}, error));
    EXPECT_NE(error.find("not implemented"), std::string::npos);
}

TEST_F(DataTest, RepairPointsCycleInFileOrder) {
    auto table = Read<RepairTable>(R"({"repairPoints":[{"id":1,"buildingId":12},
        {"id":2,"buildingId":14},{"id":3,"buildingId":12},{"id":4,"buildingId":12}]})");
    std::vector<int> got;
    RepairPointData point;
    for (int i = 0; i < 4; ++i) {
        // The index counts among the points of one building, in file order, and wraps around.
        // Building 12 has the ids 1, 3 and 4, so index 3 becomes 3 % 3 = 0 and gives id 1 again.
        ASSERT_TRUE(table.TryGetRepairPointMsg(BuildingType::Farewell, i, point));
        got.push_back(point.id);
    }
    EXPECT_EQ(got, (std::vector<int>{1, 3, 4, 1}));
    // A building without points must be refused before the index wraps, as there is no count to
    // divide by. Negative indexes are refused as well.
    EXPECT_FALSE(table.TryGetRepairPointMsg(BuildingType::Vault, 0, point));
    EXPECT_FALSE(table.TryGetRepairPointMsg(BuildingType::Farewell, -1, point));
    // The argument is a point's id and not a position: id 2 belongs to building 14, while position
    // 2 would be id 3 in building 12.
    EXPECT_TRUE(table.TyyGetRepairPointMsg(2, point));
    EXPECT_EQ(point.buildingId, 14);

    auto events = Read<RepairEventTable>(R"({"repairEvents":[{"id":7,"limitValue":3}]})");
    RepairEvent event;
    EXPECT_TRUE(events.TryGetRepairEvent(7, event));
    EXPECT_EQ(event.limitValue, 3);
    EXPECT_FALSE(events.TryGetRepairEvent(8, event));
}

TEST_F(DataTest, ShopCatalogueOrderPricesAndAbSwap) {
    auto shop = Read<ShopJsonData>(R"({"shopData":{
        "adDiamondsReward":{"productId":"ad_d","adReward":10},
        "diamondsDatas":[{"productId":"same","productName":"first","cost":1.5},
                         {"productId":"d2","cost":4.99,"isLocalization":1}],
        "coinDatas":[{"productId":"same","productName":"second","cost":0.99}],
        "EasterPack":{"productId":"easter","cost":3.5,"label":"MostPopular"},
        "adsDiamondsDatas":[{"productId":"not_entered"}]}})");
    AbData reset;
    AbData::abDataDic["shopad_diamond"] = 30;
    // Init is called by hand because the A/B value was set after the read; this call replaces the
    // file's adReward of 10 with 30.
    shop.Init();
    ASSERT_TRUE(ShopData::products.count("same"));
    // Coin rows are entered after diamond rows, so with equal product ids the coin row wins.
    // Prices go to the products left in the map, which is why the diamond row that lost its place
    // has none.
    EXPECT_EQ(ShopData::products.at("same")->productName, "second");
    EXPECT_FALSE(ShopData::products.count("not_entered"));
    EXPECT_FALSE(shop.shopData.diamondsDatas[0].HasCharge());  // replaced in the map: no price
    EXPECT_EQ(shop.shopData.coinDatas[0].Charge().money, "0.99$");
    const ChargeProducts& price = shop.shopData.diamondsDatas[1].Charge();
    EXPECT_EQ(price.money, "4.99$");
    EXPECT_EQ(price.num, "4.99");
    EXPECT_EQ(price.currency, "USD");
    EXPECT_TRUE(price.isLocalization);
    // The price text keeps the digits of the cost without padding: 3.5 becomes "3.5$", not
    // "3.50$".
    EXPECT_EQ(shop.shopData.EasterPack.Charge().money, "3.5$");
    EXPECT_TRUE(shop.shopData.EasterPack.IsMostPopular());
    EXPECT_FALSE(shop.shopData.EasterPack.IsBasePrices());
    EXPECT_EQ(shop.shopData.adDiamondsReward.adReward, 30);
    // Defaults of the product family.
    ProductBaseData product;
    EXPECT_EQ(product.productId, "000");
    EXPECT_EQ(product.productName, "Null");
    EXPECT_EQ(ManagerProductData{}.AdNumber, 10);
    EXPECT_EQ(ShopAdRewardData{}.adCD, 300);
    EXPECT_EQ(std::string(ProductId::OfflineDirector8hour), "offlinemanager_8h");
}

TEST_F(DataTest, SceneLevelStoresTheWorldAndTheTotal) {
    prefs().SetInt("Scene_Star1", 3);
    prefs().SetInt("Scene_Star3", 5);
    SceneSpeedData::SetScene_level(2, 4);
    EXPECT_EQ(prefs().GetInt("Scene_Star2"), 4);
    // The total is summed from the stored stars of the worlds, 3 + 4 + 5 = 12, so worlds other
    // than the one being set count too.
    EXPECT_EQ(prefs().GetInt("Star_All"), 12);
}

TEST_F(DataTest, UnitsWithSeveralItemsAreNotSingle) {
    // IsSingle is derived from the unit id after the read; the text holds no such member.
    // Neighbouring ids can differ: 1102 is not single, 1103 is.
    for (int unit : {1001, 1101, 1102, 1301, 2501, 2601})
        EXPECT_FALSE(Read<UnitModle>("{\"unitID\":" + std::to_string(unit) + "}").IsSingle);
    for (int unit : {1103, 1701, 2701}) {
        const auto modle = Read<UnitModle>("{\"unitID\":" + std::to_string(unit) + "}");
        EXPECT_TRUE(modle.IsSingle);
        EXPECT_EQ(modle.LanguageId, "NULL");
    }
}

}  // namespace

namespace {

// Numbers written as floats for integer members: accepted when whole and in range, otherwise a
// reported error that keeps the default (the fuzzer found an out-of-range one converting with
// undefined behaviour).
using data_test::DataTest;

TEST_F(DataTest, FloatTextForIntegerMembers) {
    struct Case {
        const char* text;
        int expected;
        bool error;
    };
    // The second case is the smallest int and still fits; it is written as a subtraction because
    // 2147483648 itself does not fit an int. One past the largest int is already an error, and 1.5
    // is refused rather than cut to 1.
    for (const Case& c : {Case{"7.0", 7, false}, Case{"-2147483648.0", -2147483647 - 1, false},
                          Case{"2147483648.0", 0, true}, Case{"6.66667e+96", 0, true},
                          Case{"-1e300", 0, true}, Case{"1.5", 0, true}}) {
        SCOPED_TRACE(c.text);
        engine::json::ReadResult result;
        auto row =
            DataManager::ReadText<LevelData>(std::string("{\"id\":") + c.text + "}", "t", &result);
        // A refused number costs its field and not the record: the row is still returned, with id
        // at its default 0 and the problem listed in result.errors.
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->id, c.expected);
        EXPECT_EQ(result.errors.empty(), !c.error);
    }
}

}  // namespace
