// A purchase made from the shop's own button in a running world, through the desktop SDK: the
// store's order is granted once, finished, and a redelivery of it grants nothing more, also after
// the game started again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/continued_world.hpp"
#include "engine/preference_store.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/pref_keys.hpp"
#include "game/shop_state.hpp"
#include "sdk/bridge/pub_sdk_default.hpp"
#include "sdk/my_torvik_sdk.hpp"
#include "shop/shop_panel.hpp"

namespace {

constexpr const char* kPack = "diamonds_2";  // 500 diamonds, doubled on the first purchase
constexpr int kFirstGrant = 1000;

class StorePurchase : public ContinuedWorld {
  protected:
    void SetUp() override {
        ContinuedWorld::SetUp();
        PubSDKDefault::ResetDesk();
        MyTorvikSDK::bridgeForTests = &bridge;
        Start();
    }
    void TearDown() override {
        MyTorvikSDK::bridgeForTests = nullptr;
        PubSDKDefault::ResetDesk();
        ShopData::products.clear();
        ShopState::shopJsonData.reset();
        ContinuedWorld::TearDown();
    }
    void Start() {
        ShopData::products.clear();
        ShopState::shopJsonData.reset();
        game = Continue(1);
        ASSERT_TRUE(game);
        shop = ShopPanel::Instance();
        ASSERT_TRUE(shop);
        if (!facade) {
            facade = &Add<MyTorvikSDK>("AudioManager");
            // The start-up's SDK road: init, login and the purchase callback.
            facade->InitFlow();
        }
        RunFixedSteps(5);
    }
    // The order names the desktop SDK was asked to finish, oldest first.
    static std::vector<std::string> Finished() {
        std::vector<std::string> orders;
        for (const PubSDKDefault::Request& r : PubSDKDefault::Requests())
            if (r.operation == "ChargeFinish") orders.push_back(r.text);
        return orders;
    }
    // The diamonds as the save holds them.
    int StoredDiamonds() const {
        prefs->Commit();
        return prefs->GetInt(PrefKeys::Diamond);
    }
    // The store answering again for an order it confirmed before.
    void Redeliver(const std::string& orderSn) {
        facade->torvikSDKCallback(R"({"event":6,"data":{"ret":1,"msg":"","orderSn":")" + orderSn +
                                  R"(","productId":")" + std::string(kPack) + R"("}})");
        RunFixedSteps(5);
    }

    PubSDKDefault bridge;
    GameManager* game = nullptr;
    engine::Ref<ShopPanel> shop;
    engine::Ref<MyTorvikSDK> facade;
};

TEST_F(StorePurchase, TheShopsButtonBuysOnceAndARedeliveryGrantsNothing) {
    const int before = StoredDiamonds();
    shop->ShowShopPanel(ShopProductType::Diamonds, false);
    RunFixedSteps(5);
    engine::Transform* buy = shop->panel->transform().Find(std::string(ShopPanel::kContent) +
                                                           "/Diamonds/Product/Product_3/BuyButton");
    ASSERT_TRUE(buy);
    auto* button = buy->gameObject().GetComponent<engine::Button>();
    ASSERT_TRUE(button);
    button->onClick.Invoke();
    RunFixedSteps(5);

    EXPECT_EQ(PubSDKDefault::CountRequests("Charge"), 1u);
    const std::vector<std::string> finished = Finished();
    ASSERT_EQ(finished.size(), 1u) << "the store's order is finished once granted";
    const std::string order = finished[0];
    EXPECT_EQ(order.rfind("desktop-", 0), 0u) << order;
    EXPECT_EQ(StoredDiamonds(), before + kFirstGrant);
    EXPECT_EQ(prefs->GetInt(PrefKeys::GrantedOrder(order)), 1);

    Redeliver(order);
    EXPECT_EQ(StoredDiamonds(), before + kFirstGrant) << "redelivered in the same run";
    EXPECT_EQ(Finished().size(), 2u) << "and finished again";

    // A restore after the game started again brings the same order once more.
    ResetStatics();
    Start();
    Redeliver(order);
    EXPECT_EQ(StoredDiamonds(), before + kFirstGrant) << "restored after a restart";
    EXPECT_EQ(Finished().back(), order);
}

}  // namespace
