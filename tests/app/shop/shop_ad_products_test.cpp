// The shop's ad chest and ad diamonds: views per day, cool-downs kept over a restart, the daily
// reset, the free first chest and ads that do not pay; and what a damaged save makes of them.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "app/shop/shop_world.hpp"
#include "engine/preference_store.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/pref_keys.hpp"
#include "game/packed_date_time.hpp"
#include "rewards/chest_ctrl.hpp"

namespace {

constexpr int kChestCd = 600, kDiamondsCd = 300;  // the shipped catalogue's cool-downs
constexpr int kChestViews = 3, kDiamondViews = 5;
constexpr int kToMidnight = 12 * 3600;  // the fixture's clock stands at noon

class ShopAdProducts : public ShopWorld {
  protected:
    void SetUp() override {
        ChestCtrl::instance().openings.clear();
        PubSDKDefault::SetRewardedEnd(PubSDKDefault::RewardedEnd::Watched);
        ShopWorld::SetUp();
        videosBefore = static_cast<int>(PubSDKDefault::CountRequests("RewardAdShow"));
    }
    void TearDown() override {
        PubSDKDefault::SetRewardedEnd(PubSDKDefault::RewardedEnd::Watched);
        ChestCtrl::instance().openings.clear();
        ShopWorld::TearDown();
    }
    static void Click(const ShopAdButton& b) {
        ASSERT_TRUE(b.button);
        b.button->onClick.Invoke();
    }
    // Frames enough for a watched video's reward and the coins' flight.
    void Play() { RunFixedSteps(120); }
    std::string Stamp(long long secondsAgo) const {
        return PackedDateTime::Pack(clock.UtcMilliseconds() - secondsAgo * 1000);
    }
    // The rewarded videos asked for in this test.
    int Videos() const {
        return static_cast<int>(PubSDKDefault::CountRequests("RewardAdShow")) - videosBefore;
    }
    int videosBefore = 0;
    static bool Sent(const std::string& text) {
        for (const GameGAEvent::Sent& e : GameGAEvent::SentEvents())
            if (e.text == text) return true;
        return false;
    }
    static std::size_t Chests() { return ChestCtrl::instance().openings.size(); }
};

// The first chest is free; each watched view then costs a view and starts the cool-down, which a
// restart 10 s later finds 10 s shorter; the last view of the day cools down until midnight, and
// the daily reset gives the views back.
TEST_F(ShopAdProducts, ViewsCoolDownsAndTheDailyReset) {
    const std::string chestCount = "Chest/Product/Product/Product_1/BuyButton/CountText";
    EXPECT_TRUE(Shown("Chest/Product/Product/Product_1/BuyButton/FreeText"));
    Click(shop->adChestButton);
    Play();
    EXPECT_EQ(Chests(), 1u);
    EXPECT_EQ(Videos(), 0) << "the first chest needs no ad";
    EXPECT_EQ(shop->adChestButton.adCount, kChestViews);
    EXPECT_LE(shop->adChestButton.adCd, 0);
    EXPECT_FALSE(Shown("Chest/Product/Product/Product_1/BuyButton/FreeText"));

    Click(shop->adChestButton);
    Play();
    EXPECT_EQ(Chests(), 2u);
    EXPECT_EQ(Videos(), 1);
    EXPECT_EQ(prefs->GetInt(PrefKeys::ProductAdChestCount), kChestViews - 1);
    EXPECT_NEAR(shop->adChestButton.adCd, kChestCd - 2.4f, 0.1f) << "less the frames played";
    EXPECT_EQ(TextOf(chestCount), "[2/3]");
    EXPECT_FALSE(shop->redDotChestStatus);
    Click(shop->adChestButton);
    Play();
    EXPECT_EQ(Videos(), 1) << "a click while cooling down does nothing";

    const int diamonds = wallet().diamonds();
    Click(shop->adDiamondsButton);
    Play();
    EXPECT_EQ(wallet().diamonds(), diamonds + 10);
    EXPECT_TRUE(Sent("Shop:Ad_Success_Diamonds_Count:1:World_1"));

    // 10 s after a view with a 300 s cool-down, a new start finds 290 s left.
    prefs->SetString(PrefKeys::ProductAdDiamondsBuyTime, Stamp(10));
    Restart();
    EXPECT_NEAR(shop->adDiamondsButton.adCd, kDiamondsCd - 10, 0.2f) << "less the frames played";
    EXPECT_EQ(shop->adDiamondsButton.adCount, kDiamondViews - 1);

    // The last view of the day.
    prefs->SetInt(PrefKeys::ProductAdDiamondsCount, 1);
    prefs->SetString(PrefKeys::ProductAdDiamondsBuyTime, Stamp(kDiamondsCd + 1));
    Restart();
    EXPECT_LE(shop->adDiamondsButton.adCd, 0);
    Click(shop->adDiamondsButton);
    RunFixedSteps(2);
    EXPECT_EQ(prefs->GetInt(PrefKeys::ProductAdDiamondsCount), 0);
    EXPECT_NEAR(shop->adDiamondsButton.adCd, kToMidnight, 1);
    EXPECT_EQ(TextOf("Diamonds/Product/Product_1/BuyButton/TimeText"), "11:59:59");

    ShopPanel::ShopDailyRefresh();
    RunFixedSteps(60);
    EXPECT_EQ(shop->adDiamondsButton.adCount, kDiamondViews);
    EXPECT_EQ(prefs->GetInt(PrefKeys::ProductAdDiamondsCount), kDiamondViews);
    EXPECT_EQ(prefs->GetInt(PrefKeys::ProductAdChestCount), kChestViews);
    EXPECT_EQ(TextOf("Diamonds/Product/Product_1/BuyButton/CountText"), "[5/5]");
}

// An ad that is not watched pays nothing, uses no view and starts no cool-down.
TEST_F(ShopAdProducts, AnAdThatFailsPaysNothing) {
    prefs->SetInt(PrefKeys::FirstOpenShopChest, 1);
    PubSDKDefault::SetRewardedEnd(PubSDKDefault::RewardedEnd::NotWatched);
    const int diamonds = wallet().diamonds();
    Click(shop->adDiamondsButton);
    Click(shop->adChestButton);
    Play();
    EXPECT_EQ(Videos(), 2);
    EXPECT_EQ(wallet().diamonds(), diamonds);
    EXPECT_EQ(Chests(), 0u);
    EXPECT_EQ(shop->adDiamondsButton.adCount, kDiamondViews);
    EXPECT_LE(shop->adChestButton.adCd, 0);
    EXPECT_FALSE(prefs->HasKey(PrefKeys::ProductAdDiamondsBuyTime));
    EXPECT_FALSE(prefs->HasKey(PrefKeys::ProductAdChestCount));
}

// With ad tickets the open shop's ready ad button shows the ticket and its price, and a view
// spends a ticket instead of an ad, still using a view and starting the cool-down.
TEST_F(ShopAdProducts, ATicketStandsInForTheAd) {
    wallet().AddTickts(1, "test");
    shop->ShowShopPanel(ShopProductType::Diamonds, false);
    RunFixedSteps(30);
    ASSERT_TRUE(shop->panel->activeInHierarchy());
    const std::string buy = "Diamonds/Product/Product_1/BuyButton/";
    EXPECT_TRUE(Shown(buy + "AdVolume"));
    EXPECT_TRUE(Shown(buy + "CostText1"));
    EXPECT_FALSE(Shown(buy + "AdImage"));
    EXPECT_FALSE(Shown(buy + "CostText"));
    const int diamonds = wallet().diamonds();
    Click(shop->adDiamondsButton);
    Play();
    EXPECT_EQ(Videos(), 0);
    EXPECT_EQ(wallet().tickets(), 0);
    EXPECT_EQ(wallet().diamonds(), diamonds + 10);
    EXPECT_EQ(shop->adDiamondsButton.adCount, kDiamondViews - 1);
    EXPECT_GT(shop->adDiamondsButton.adCd, 0);
    EXPECT_TRUE(Shown(buy + "TimeText"));
    EXPECT_FALSE(Shown(buy + "CostText1")) << "cooling down";
}

// Stored counts and times that are damaged, out of range or of another type never give views
// past the day's count, a negative or endless cool-down, a free chest or a reward without an ad.
TEST_F(ShopAdProducts, DamagedStoredValuesNeverGrant) {
    struct Case {
        const char* what;
        void (*store)(engine::PreferenceStore&, const std::string& recent);
        int views;  // of the ad diamonds
        float cdLo, cdHi;
    };
    const Case cases[] = {
        {"count as text",
         [](engine::PreferenceStore& p, const std::string&) {
             p.SetString(PrefKeys::ProductAdDiamondsCount, "lots");
         },
         kDiamondViews, 0, 0},
        {"huge count",
         [](engine::PreferenceStore& p, const std::string&) {
             p.SetInt(PrefKeys::ProductAdDiamondsCount, INT_MAX);
         },
         kDiamondViews, 0, 0},
        {"negative count after a view",
         [](engine::PreferenceStore& p, const std::string& recent) {
             p.SetInt(PrefKeys::ProductAdDiamondsCount, -7);
             p.SetString(PrefKeys::ProductAdDiamondsBuyTime, recent);
         },
         0, kToMidnight - 1, kToMidnight},
        {"time that is no date",
         [](engine::PreferenceStore& p, const std::string&) {
             p.SetString(PrefKeys::ProductAdDiamondsBuyTime, "yesterday");
         },
         kDiamondViews, 0, 0},
        {"time past any date",
         [](engine::PreferenceStore& p, const std::string&) {
             p.SetString(PrefKeys::ProductAdDiamondsBuyTime, "99999999999999999999999999");
         },
         kDiamondViews, 0, 0},
        {"time stored as a number",
         [](engine::PreferenceStore& p, const std::string&) {
             p.SetInt(PrefKeys::ProductAdDiamondsBuyTime, INT_MAX);
         },
         kDiamondViews, 0, 0},
        {"time in the future",
         [](engine::PreferenceStore& p, const std::string&) {
             p.SetString(PrefKeys::ProductAdDiamondsBuyTime, PackedDateTime::Pack(4102444800000));
         },
         kDiamondViews, kDiamondsCd - 1, kDiamondsCd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prefs->DeleteAll();
        prefs->SetString(PrefKeys::FirstOpenShopChest, "taken?");
        c.store(*prefs, Stamp(5));
        Restart();
        EXPECT_EQ(shop->adDiamondsButton.adCount, c.views);
        EXPECT_GE(shop->adDiamondsButton.adCd, c.cdLo);
        EXPECT_LE(shop->adDiamondsButton.adCd, c.cdHi);
        PubSDKDefault::SetRewardedEnd(PubSDKDefault::RewardedEnd::NotWatched);
        const int diamonds = wallet().diamonds();
        Click(shop->adChestButton);
        Click(shop->adDiamondsButton);
        Play();
        PubSDKDefault::SetRewardedEnd(PubSDKDefault::RewardedEnd::Watched);
        EXPECT_EQ(Chests(), 0u) << "a damaged first-chest mark gives no free chest";
        EXPECT_EQ(wallet().diamonds(), diamonds);
    }
}

}  // namespace
