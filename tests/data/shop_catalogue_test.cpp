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

}  // namespace
