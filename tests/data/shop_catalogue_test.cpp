// The shop catalogue's product map across reloads of the catalogue and price answers.

#include <memory>

#include "data_test_support.hpp"

namespace {

using data_test::DataTest;

ShopJsonData Read(const std::string& text) {
    auto record = DataManager::ReadText<ShopJsonData>(text, "test");
    EXPECT_TRUE(record.has_value());
    return record.value_or(ShopJsonData{});
}

TEST_F(DataTest, TheProductMapStaysValidWhenItsCatalogueIsReloadedOrGone) {
    auto catalogue = std::make_unique<ShopJsonData>(Read(R"({"shopData":{
        "diamondsDatas":[{"productId":"d1","productName":"small","cost":0.99}],
        "noAds":{"productId":"no_ads","cost":2.99,"isLocalization":1}}})"));
    catalogue->Init();
    // A price answer writes through the map; the catalogue's row shows it.
    ShopData::products.at("no_ads")->Charge().money = "2,99 EUR";
    EXPECT_EQ(catalogue->shopData.noAds.Charge().money, "2,99 EUR");

    // Read again over the same record: the map keeps what its last Init entered.
    *catalogue = Read(R"({"shopData":{
        "diamondsDatas":[{"productId":"d1","productName":"large","cost":9.99}]}})");
    EXPECT_EQ(ShopData::products.at("d1")->productName, "small");
    catalogue->Init();
    EXPECT_EQ(ShopData::products.at("d1")->productName, "large");
    EXPECT_FALSE(ShopData::products.count("no_ads"));

    // The catalogue goes: its entries still read.
    catalogue.reset();
    EXPECT_EQ(ShopData::products.at("d1")->Charge().money, "9.99$");
}

// Every product row of the shipped catalogue keeps its own entry in the product map, and the
// offline managers' constant ids are the catalogue's rows in order.
TEST_F(DataTest, EveryShippedProductHasItsOwnEntry) {
    auto read = DataManager::GetInstance().ReadObject<ShopJsonData>("GameData/ShopData");
    ASSERT_TRUE(read);
    ShopJsonData catalogue = *read;
    catalogue.Init();
    const ShopData& shop = catalogue.shopData;
    std::vector<const ProductBaseData*> rows;
    auto add = [&rows](const auto& list) {
        for (const auto& p : list)
            rows.push_back(&p);
    };
    add(shop.offlineDirector);
    add(shop.salesDirector);
    add(shop.diamondsDatas);
    add(shop.ticketsDatas);
    add(shop.timeMachine);
    for (const ProductBaseData* row : rows) {
        SCOPED_TRACE(row->productName);
        ASSERT_TRUE(ShopData::products.count(row->productId));
        EXPECT_EQ(ShopData::products.at(row->productId)->productName, row->productName);
    }
    const std::vector<std::string> offline = {
        ProductId::OfflineDirector1hour, ProductId::OfflineDirector2hour,
        ProductId::OfflineDirector4hour, ProductId::OfflineDirector8hour};
    ASSERT_EQ(shop.offlineDirector.size(), offline.size());
    for (std::size_t i = 0; i < offline.size(); ++i)
        EXPECT_EQ(shop.offlineDirector[i].productId, offline[i]);
}

}  // namespace
