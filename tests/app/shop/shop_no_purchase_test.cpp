// The shop of the market variant without purchases: managers unlocked by the rewarded ads watched
// anywhere in the game, the HUD's button of the next one, and the diamond rows paid after a
// number of ads each; and what a damaged save makes of their counts.
#include <gtest/gtest.h>

#include <string>

#include "app/shop/shop_world.hpp"
#include "data/ab_test.hpp"
#include "engine/preference_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/pref_keys.hpp"
#include "ui/packs/t3_ad_manager_shop_btn.hpp"
#include "ui/play_ui.hpp"

namespace {

// The shipped catalogue: four offline and two income managers, all needing 10 ads but the
// second income manager, which needs 20; two ad-diamond rows of 5 ads for 80 diamonds and of
// 10 ads for 200.
constexpr const char* kManagers[] = {"offlinemanager_1h", "offlinemanager_2h", "offlinemanager_4h",
                                     "offlinemanager_8h", "sales_director_1",  "sales_director_2"};
constexpr const char* kLastManager = "sales_director_2";

class ShopNoPurchase : public ShopWorld {
  protected:
    // The world starts in each test, on the save the test prepares (StartWith).
    void SetUp() override {
        PubSDKDefault::SetRewardedEnd(PubSDKDefault::RewardedEnd::Watched);
        AbTest::GetVersion();  // the table made first, so that it does not clear the value set
        AbData::abDataDic[AbData::monetizatioin] = 1;
        WorldFixture::SetUp();
    }
    void TearDown() override {
        AbData::abDataDic[AbData::monetizatioin] = 0;
        ShopWorld::TearDown();
    }
    // The shop of world 1 on a save holding `adsCounted` ads for the managers.
    void StartWith(int adsCounted) {
        prefs->SetInt(PrefKeys::T3DirectorAdnumber, adsCounted);
        ShopWorld::SetUp();
    }
    // A rewarded ad watched to its end somewhere in the game, and the frames of its reward.
    void WatchAd() {
        game->ads().PlayAd("Ads_Money", CallBack<>([] {}));
        RunFixedSteps(120);
    }
    static bool Owned(const std::string& id) { return ShopState::IsOwned("product_" + id); }
    // A manager's row in the shop's list of all managers.
    static std::string Row(const std::string& id) {
        for (int k = 0; k < 6; ++k)
            if (id == kManagers[k])
                return "AllManager/AllManager/" + (k < 4
                                                       ? "Offline_Manager_" + std::to_string(k + 1)
                                                       : "Income_Manager_" + std::to_string(k - 3));
        return "<no row of " + id + ">";
    }
    T3AdManagerShopBtn& HudButton() const {
        PlayUI* hud = PlayUI::Current();
        EXPECT_TRUE(hud && hud->t3AdManagerShopBtn);
        auto* button = hud->t3AdManagerShopBtn->gameObject().GetComponent<T3AdManagerShopBtn>();
        EXPECT_TRUE(button);
        return *button;
    }
    // The HUD button as the player sees it: "watched/needed", or "hidden".
    std::string HudProgress() const {
        const T3AdManagerShopBtn& b = HudButton();
        if (!b.gameObject().activeSelf()) return "hidden";
        return b.Number1->text() + "/" + b.Number2->text();
    }
};

// The count is shared by every paid ad of the game; each manager is granted on the ad that
// reaches its count and shown hired, and the HUD button follows the next one until all are
// owned. Ads that an owned no-ads or a ticket skip do not count.
TEST_F(ShopNoPurchase, ManagersUnlockOnTheAdThatReachesTheirCount) {
    StartWith(0);
    EXPECT_TRUE(Shown("AllManager"));
    EXPECT_TRUE(Shown("AdsDiamonds"));
    for (const char* hidden : {"Diamonds", "Tickets", "GiftBag", "NoAds", "OfflineManager",
                               "IncomeManger", "NoAdsAndOfflineDirector"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    ASSERT_EQ(shop->t3DirectorDatas.size(), 6u);
    EXPECT_EQ(shop->t3DirectorDatas.back().Pid, kLastManager) << "sorted by the ads needed";
    EXPECT_EQ(TextOf(Row("offlinemanager_2h") + "/BG/CdText"), "Or watch 10 ads");
    EXPECT_TRUE(Shown(Row("offlinemanager_2h") + "/BG/BuyState/AdButton"));

    HudButton().gameObject().SetActive(true);  // as the feature gate opens it
    for (int ad = 1; ad <= 9; ++ad)
        WatchAd();
    EXPECT_EQ(prefs->GetInt(PrefKeys::T3DirectorAdnumber), 9);
    for (const char* id : kManagers)
        EXPECT_FALSE(Owned(id)) << id;
    EXPECT_EQ(TextOf(Row("offlinemanager_1h") + "/BG/NunberText/Number1"), "9");
    EXPECT_EQ(TextOf(Row("offlinemanager_1h") + "/BG/NunberText/Number2"), "10");
    EXPECT_EQ(HudProgress(), "9/10");

    // A ticket pays the next ad instead of a video: it is not counted.
    wallet().AddTickts(1, "test");
    WatchAd();
    EXPECT_EQ(prefs->GetInt(PrefKeys::T3DirectorAdnumber), 9);

    WatchAd();
    for (const char* id : kManagers) {
        const bool due = std::string(id) != kLastManager;
        EXPECT_EQ(Owned(id), due) << id;
        EXPECT_EQ(Shown(Row(id) + "/BG/BuyState/EMPLOYED"), due) << id;
        EXPECT_EQ(Shown(Row(id) + "/BG/NunberText"), !due) << id;
    }
    EXPECT_EQ(HudProgress(), "10/20");

    for (int ad = 11; ad <= 20; ++ad)
        WatchAd();
    EXPECT_TRUE(Owned(kLastManager));
    EXPECT_EQ(HudProgress(), "hidden") << "every manager is unlocked";
    EXPECT_EQ(prefs->GetInt(PrefKeys::T3DirectorAdnumber), 20);
}

// A count stored past some managers' needs shows them unlocked at once and grants them on the
// next paid ad; a damaged count starts again from none.
TEST_F(ShopNoPurchase, AStoredCountIsReadWithinItsRange) {
    struct Case {
        const char* stored;
        int unlocked;     // entries shown unlocked at the start
        const char* hud;  // the HUD button at the start
        int afterNextAd;  // the count after one more ad
    };
    const Case cases[] = {{"12", 5, "12/20", 13}, {"-4", 0, "0/10", 1}, {"many", 0, "0/10", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        prefs->DeleteAll();
        prefs->SetString(PrefKeys::T3DirectorAdnumber, c.stored);
        Restart();
        int unlocked = 0;
        for (const T3DirectorData& entry : shop->t3DirectorDatas)
            unlocked += entry.IsUnlock;
        EXPECT_EQ(unlocked, c.unlocked);
        for (const char* id : kManagers)
            EXPECT_FALSE(Owned(id)) << id << ": unlocked is granted only on an ad";
        HudButton().gameObject().SetActive(true);
        HudButton().UpdateWindow();
        EXPECT_EQ(HudProgress(), c.hud);
        if (c.unlocked == 5) {
            EXPECT_EQ(HudButton().Manager->sprite, "Icon_Money") << "the sixth manager's picture";
        }
        WatchAd();
        EXPECT_EQ(prefs->GetInt(PrefKeys::T3DirectorAdnumber), c.afterNextAd);
        EXPECT_EQ(Owned("offlinemanager_1h"), c.unlocked == 5);
    }
}

// An ad-diamond row counts its ads, pays its diamonds on the last one and starts again; a stored
// count at or past the row's need is read as one short of it.
TEST_F(ShopNoPurchase, AdDiamondRowsPayOnTheirLastAdAndStartAgain) {
    prefs->SetInt(PrefKeys::ProductAdDiamondsCount_n(1), 14);
    StartWith(0);
    ASSERT_EQ(shop->adsDiamondsButtons.size(), 2u);
    const std::string count = "AdsDiamonds/Product/Product_1/BuyButton/CountText";
    EXPECT_EQ(TextOf(count), "[0/5]");
    EXPECT_EQ(TextOf("AdsDiamonds/Product/Product_1/Reward/RewardCountText"), "80");
    EXPECT_EQ(TextOf("AdsDiamonds/Product/Product_2/BuyButton/CountText"), "[9/10]");
    const int diamonds = wallet().diamonds();
    for (int ad = 1; ad <= 4; ++ad) {
        shop->adsDiamondsButtons[0].button->onClick.Invoke();
        RunFixedSteps(120);
    }
    EXPECT_EQ(TextOf(count), "[4/5]");
    EXPECT_EQ(prefs->GetInt(PrefKeys::ProductAdDiamondsCount_n(0)), 4);
    EXPECT_EQ(wallet().diamonds(), diamonds);
    shop->adsDiamondsButtons[0].button->onClick.Invoke();
    RunFixedSteps(120);
    EXPECT_EQ(wallet().diamonds(), diamonds + 80);
    EXPECT_EQ(TextOf(count), "[0/5]");
    EXPECT_EQ(prefs->GetInt(PrefKeys::ProductAdDiamondsCount_n(0)), 0);

    shop->adsDiamondsButtons[1].button->onClick.Invoke();
    RunFixedSteps(120);
    EXPECT_EQ(wallet().diamonds(), diamonds + 280) << "the damaged row pays on its next ad";
    EXPECT_EQ(prefs->GetInt(PrefKeys::ProductAdDiamondsCount_n(1)), 0);
}

}  // namespace
