// The shop's panel in a world scene: its sections and rows bound to the catalogue, and the opening
// on a tab that scrolls to its section.
#include <gtest/gtest.h>

#include <string>

#include "app/shop/shop_world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "ui/panel_status.hpp"

namespace {

using ShopCatalogue = ShopWorld;

// The sections of the regular game are shown and those of the no-purchase variant (and the special
// manager's, which this game does not offer) hidden; every
// row shows its catalogue entry's reward, price and label, and rows past the catalogue are hidden.
TEST_F(ShopCatalogue, SectionsAndRowsShowTheCatalogue) {
    for (const char* shown : {"Chest", "Diamonds", "Tickets", "Money", "Coin", "GiftBag", "NoAds",
                              "OfflineManager", "IncomeManger", "NoAdsAndOfflineDirector"})
        EXPECT_TRUE(Shown(shown)) << shown;
    for (const char* hidden : {"AdsDiamonds", "TicketsBuy", "AllManager", "Special Manager"})
        EXPECT_FALSE(Shown(hidden)) << hidden;

    struct Row {
        const char* path;
        const char* reward;  // nothing for the chests, whose reward texts are fixed texts
        const char* cost;
    };
    const Row rows[] = {
        {"Chest/Product/Product/Product_2", nullptr, "150"},
        {"Chest/Product/Product/Product_3", nullptr, "400"},
        {"Diamonds/Product/Product_2", "80", "0.99$"},
        {"Diamonds/Product/Product_4", "1200", "9.99$"},
        {"Diamonds/Product/Product_7", "15000", "99.99$"},
        {"Tickets/Tickets/Product/Product_2", "15", "4.99$"},
        {"Money/MoneyProduct/Product/Product_1", "173", "30"},
        {"Coin/MoneyProduct/Product/Product_3", "120", "100"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_TRUE(Shown(row.path));
        if (row.reward) {
            EXPECT_EQ(TextOf(std::string(row.path) + "/Reward/RewardCountText"), row.reward);
        }
        EXPECT_EQ(TextOf(std::string(row.path) + "/BuyButton/CostText"), row.cost);
    }
    // The labels: the base price and the most popular pack; none on the others.
    EXPECT_TRUE(Shown("Diamonds/Product/Product_2/BuyButton/BuyButtonMask/Label"));
    EXPECT_TRUE(Shown("Diamonds/Product/Product_4/BuyButton/BuyButtonMask/Label"));
    EXPECT_FALSE(Shown("Diamonds/Product/Product_3/BuyButton/BuyButtonMask/Label"));
    EXPECT_TRUE(Shown("Chest/Product/Product/Product_3/BuyButton/BuyButtonMask/Label"));
    // Every diamond pack is unbought: its first purchase pays double.
    EXPECT_TRUE(Shown("Diamonds/Product/Product_5/FirstTimeImage"));

    EXPECT_EQ(TextOf("GiftBag/GiftBag/ProductBg/GiftBagButton/Text"), "1.99$");
    EXPECT_EQ(TextOf("NoAds/NoAds/ProductBg/RewardDiamond/RewardText"), "100");
    EXPECT_EQ(TextOf("NoAdsAndOfflineDirector/Centre/ProductBg/RewardDiamond/RewardText"), "300");
    const std::string manager = "OfflineManager/OfflineManager/Manager_4/BG/BuyState/";
    EXPECT_TRUE(Shown(manager + "BuyButton"));
    EXPECT_FALSE(Shown(manager + "BuyButtonWithDamond"));
    EXPECT_FALSE(Shown(manager + "EMPLOYED"));
    EXPECT_EQ(TextOf(manager + "BuyButton/Text"), "7.99$");
    EXPECT_FALSE(Shown("IncomeManger/IncomeManager/Manager_3")) << "past the catalogue";

    // The store's prices replace the dollar costs; a price text that is empty, too long or holds
    // markup is outside input the buttons do not show.
    const auto price = [](const char* id, const std::string& money) {
        return std::string(R"({"isLocalization":true,"productId":")") + id + R"(","money":")" +
               money + R"(","currency":"EUR","num":"10.49"})";
    };
    facade->torvikSDKCallback(R"({"event":19,"data":{"ret":1,"data":[)" +
                              price("diamonds_3", "€10,49") + "," + price("diamonds_2", "") + "," +
                              price("diamonds_4", "<size=90>1</size>") + "," +
                              price("diamonds_5", std::string(40, '9')) + "]}}");
    EXPECT_EQ(TextOf("Diamonds/Product/Product_4/BuyButton/CostText"), "€10,49");
    EXPECT_EQ(TextOf("Diamonds/Product/Product_3/BuyButton/CostText"), "4.99$");
    EXPECT_EQ(TextOf("Diamonds/Product/Product_5/BuyButton/CostText"), "19.99$");
    EXPECT_EQ(TextOf("Diamonds/Product/Product_6/BuyButton/CostText"), "49.99$");
    EXPECT_EQ(ShopData::products.at("diamonds_2")->Charge().currency, "USD");
}

// A tab opens the shop through the panel queue and scrolls its section to the top; opening again
// while it shows only scrolls; the close button hides it and frees the queue.
TEST_F(ShopCatalogue, OpensOnATabScrollsToItsSectionAndCloses) {
    engine::Transform* tabs = shop->panel->transform().Find("Bottom/Group");
    ASSERT_TRUE(tabs);
    const auto click = [&](const char* name) {
        engine::Transform* tab = tabs->Find(name);
        ASSERT_TRUE(tab) << name;
        tab->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
        RunFixedSteps(30);
    };
    // The panel must be visible for a tab to be clicked: open it from the HUD's side first.
    shop->ShowShopPanel(ShopProductType::Chest, false);
    RunFixedSteps(30);
    ASSERT_TRUE(shop->panel->activeInHierarchy());
    EXPECT_TRUE(PanelStatus::CurrentPanel());

    const auto content = [&] {
        return Section("")
            ->gameObject()
            .GetComponent<engine::RectTransform>()
            ->anchoredPosition()
            .y;
    };
    const auto sectionY = [&](const char* name) {
        return Section(name)
            ->gameObject()
            .GetComponent<engine::RectTransform>()
            ->anchoredPosition()
            .y;
    };
    EXPECT_EQ(content(), 0) << "the first section is at the top";
    click("CoinButton");
    EXPECT_FLOAT_EQ(content(), ShopPanel::ScrollTarget(sectionY("Coin")));
    EXPECT_GT(content(), 0);
    EXPECT_TRUE(PanelStatus::WaitingPanels().empty()) << "no second entry in the queue";
    click("DiamondsButton");
    EXPECT_FLOAT_EQ(content(), ShopPanel::ScrollTarget(sectionY("Diamonds")));

    shop->panel->transform()
        .Find("Top/CloseButton")
        ->gameObject()
        .GetComponent<engine::Button>()
        ->onClick.Invoke();
    RunFixedSteps(30);
    EXPECT_FALSE(shop->panel->activeSelf());
    EXPECT_FALSE(PanelStatus::CurrentPanel());
    EXPECT_FALSE(PanelStatus::IsPopUpShow());
}

// The gift-bag tab scrolls to the gift bag while it is on sale, then to the bundle, then to no-ads.
TEST_F(ShopCatalogue, TheGiftBagTabFallsBackAsProductsAreOwned) {
    EXPECT_EQ(ShopPanel::SectionOf(ShopProductType::GiftBag), "GiftBag");
    ASSERT_EQ(shop->RewardOrder("new_giftbag", "G-1"), OrderGrant::Granted);
    EXPECT_EQ(ShopPanel::SectionOf(ShopProductType::GiftBag), "NoAdsAndOfflineDirector");
    ASSERT_EQ(shop->RewardOrder("noads_and_offlineDirector", "G-2"), OrderGrant::Granted);
    EXPECT_EQ(ShopPanel::SectionOf(ShopProductType::NewGiftBag), "NoAds");
    EXPECT_EQ(ShopPanel::ScrollTarget(-60), 0) << "a section near the top leaves the content";
}

}  // namespace
