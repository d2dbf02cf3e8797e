// The shop's diamond exchanges: chests, money and coins bought for diamonds, refused when the
// diamonds do not cover them, and the time machine's sum in its rounding and its limits.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "app/shop/shop_world.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/g.hpp"
#include "game/toast_manager.hpp"
#include "rewards/chest_ctrl.hpp"
#include "shop/exchange_windows.hpp"

namespace {

TEST(TimeMachineCharge, TruncatesAndStaysWithinTheBalance) {
    struct Case {
        int charge, multiple;
        float income, timemachine;
        int money;
    };
    const Case cases[] = {
        {7, 3, 2, 1, 10},  // 21 / 2 = 10.5
        {10, 10, 2, 0.5f, 25},
        {INT_MAX, INT_MAX, 1, 1, INT_MAX},  // the product needs 64 bits
        {INT_MAX, 2, 4, 1, 1073741823},
        {-5, 3, 1, 1, 0},
        {1000, 173, 0, 1, 0},  // no income ratio: no finite sum
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeMachineCharge(c.charge, c.multiple, c.income, c.timemachine), c.money)
            << c.charge << " x " << c.multiple << " / " << c.income << " x " << c.timemachine;
}

class ShopExchanges : public ShopWorld {
  protected:
    void Click(const std::string& path) {
        engine::Transform* t =
            path.rfind("Plane") != std::string::npos ? shop->transform().Find(path) : Section(path);
        ASSERT_TRUE(t) << path;
        t->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
        RunFixedSteps(60);
    }
    bool WindowShown(const char* name) const {
        engine::Transform* t = shop->transform().Find(name);
        return t && t->gameObject().activeSelf();
    }
    std::string WindowText(const std::string& path) const {
        engine::Transform* t = shop->transform().Find(path);
        const engine::Text* text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<no text at " + path + ">";
    }
    static bool RefusedForDiamonds() {
        const auto& toasts = ToastManager::ShownToasts();
        return !toasts.empty() && toasts.back().resourcesType == ResourcesType::Diamond;
    }
};

// With too few diamonds every exchange refuses with the toast and pays nothing; with enough, the
// money row pays the sum its window shows and the coin row its coins, each for its diamonds. The
// chest row charges nothing itself: it offers its chest on the chest pop-up at its price in
// diamonds, which the pop-up asks when the player opens it.
TEST_F(ShopExchanges, PayForTheirDiamondsOrRefuse) {
    ChestCtrl::instance().openings.clear();
    wallet().Put(ResourcesType::Diamond, 20);
    const int money = wallet().money(), coins = wallet().coins();
    Click("Money/MoneyProduct/Product/Product_1/BuyButton");
    ASSERT_TRUE(WindowShown("TimeMachinePlane"));
    EXPECT_EQ(WindowText("TimeMachinePlane/BGImage/BuyButton/CostText"), "30");
    Click("TimeMachinePlane/BGImage/BuyButton");
    EXPECT_TRUE(RefusedForDiamonds());
    EXPECT_FALSE(WindowShown("TimeMachinePlane"));
    EXPECT_EQ(wallet().money(), money);
    EXPECT_EQ(wallet().diamonds(), 20);

    wallet().Put(ResourcesType::Diamond, 1000);
    Click("Money/MoneyProduct/Product/Product_1/BuyButton");
    const std::string shown =
        WindowText("TimeMachinePlane/BGImage/BGImage/BlackBgBottom/RewradText");
    Click("TimeMachinePlane/BGImage/BuyButton");
    EXPECT_GT(wallet().money(), money);
    EXPECT_EQ(shown, "+" + G::FormatNum(wallet().money() - money));
    EXPECT_EQ(wallet().diamonds(), 970);
    EXPECT_FALSE(WindowShown("TimeMachinePlane")) << "closed after its buy";

    Click("Coin/MoneyProduct/Product/Product_1/BuyButton");
    ASSERT_TRUE(WindowShown("CoinPlane"));
    Click("CoinPlane/BGImage/BuyButton");
    RunFixedSteps(100);  // the coins fly to the HUD
    EXPECT_EQ(wallet().coins(), coins + 10);
    EXPECT_EQ(wallet().diamonds(), 960);

    ChestCtrl::instance().offers.clear();
    Click("Chest/Product/Product/Product_3/BuyButton");
    ASSERT_EQ(ChestCtrl::instance().offers.size(), 1u);
    EXPECT_EQ(ChestCtrl::instance().offers[0].type, ChestType::Epic);
    EXPECT_EQ(ChestCtrl::instance().offers[0].price.resourceType, ResourcesType::Diamond);
    EXPECT_EQ(ChestCtrl::instance().offers[0].price.useValue, 400);
    EXPECT_EQ(wallet().diamonds(), 960) << "nothing charged before the pop-up opens";
    EXPECT_TRUE(ChestCtrl::instance().openings.empty());
    ChestCtrl::instance().offers.clear();
}

}  // namespace
