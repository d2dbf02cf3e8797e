// The developer panel over world 1 behind the developer switch, drawn offscreen, and taps on its
// tabs and buttons; without the switch none of the developer tools is there.
#include <gtest/gtest.h>

#include <string>

#include "app/game_session.hpp"
#include "app/gm_panel.hpp"
#include "app/ui/screenshot_support.hpp"
#include "data/ab_test.hpp"
#include "devtools/fps_counter.hpp"
#include "devtools/gm.hpp"
#include "engine/preference_store.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "game/free_camera.hpp"
#include "game/toast_manager.hpp"
#include "sdk/bridge/pub_sdk_default.hpp"
#include "shop/shop_panel.hpp"

namespace game {
namespace {

using screenshot::At;
using screenshot::Brightness;
using screenshot::Click;
using screenshot::Play;
using screenshot::Shot;

// Points of the 750 x 1334 screen from the top left, where the panel's layout puts its parts.
constexpr int kGmButtonX = 700, kGmButtonY = 997;
constexpr int kTabY = 107, kFunctionTabX = 231, kAbTabX = 375;
constexpr int kLeftX = 135, kMiddleX = 375, kRightX = 615;
constexpr int kRow0 = 307, kRow1 = 391, kRow2 = 475, kRow3 = 559;
constexpr int kAbRow0 = 277;  // the A/B page's first row

GMPanel* Panel() {
    return engine::FindObjectOfType<GMPanel>(true);
}

std::string LabelOf(const engine::Ref<engine::Button>& button) {
    const engine::Text* text = button->gameObject().GetComponentInChildren<engine::Text>(true);
    return text ? text->text() : "";
}

TEST(GMPanelScreen, OpensOverTheWorldAndItsButtonsAct) {
    screenshot::WorldStart start{1, "gm-panel", true};
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    ASSERT_TRUE(screenshot::WorldStart::Playing());
    Play(*session, 1);
    Play(*session, 2);  // the panel sets itself up a little after the world starts
    GMPanel* panel = Panel();
    ASSERT_TRUE(panel) << "the developer switch puts the panel over the world";
    EXPECT_EQ(panel->levelText->text(), "Level:1");
    EXPECT_EQ(panel->fakeShopText->text(), "假货商店X");

    Click(*session, kGmButtonX, kGmButtonY);
    ASSERT_TRUE(panel->panel->activeSelf());
    EXPECT_EQ(LabelOf(panel->abButton[0]),
              "building-" + std::to_string(AbData::Get("building_upgrade")));
    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    Shot(*session, offscreen, "funeral-idle-gm-panel.png");
    EXPECT_GT(Brightness(At(offscreen.frame(), kLeftX - 90, kRow0 - 25)), 600)
        << "the first button";
    EXPECT_LT(Brightness(At(offscreen.frame(), 375, 1250)), 300) << "the world dimmed";

    const int money = engine::FindObjectOfType<GameManager>()->wallet().money();
    Click(*session, kLeftX, kRow0);  // addMoney
    EXPECT_EQ(engine::FindObjectOfType<GameManager>()->wallet().money(), money + 100000000);
    Click(*session, kLeftX, kRow3);  // lossLevel at level 1
    EXPECT_EQ(panel->levelText->text(), "Level:1");
    Click(*session, kMiddleX, kRow3);  // addlevel
    EXPECT_EQ(panel->levelText->text(), "Level:2");

    Click(*session, kFunctionTabX, kTabY);
    Shot(*session, offscreen, "funeral-idle-gm-functions.png");
    Click(*session, kLeftX, kRow1);  // fakeShop
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt("open_fake_shop"), 1);
    EXPECT_TRUE(GM::FakeShop());
    EXPECT_EQ(panel->fakeShopText->text(), "假货商店√");
    // The fake shop: a purchase asks the shop's own confirmation, no store charge; its buy
    // button grants the product.
    ShopPanel* shop = engine::FindObjectOfType<ShopPanel>(true);
    ASSERT_TRUE(shop);
    ASSERT_FALSE(shop->Data().diamondsDatas.empty());
    const DiamondsData& pack = shop->Data().diamondsDatas[0];
    const std::size_t charges = PubSDKDefault::CountRequests("Charge");
    const int diamonds = engine::FindObjectOfType<GameManager>()->wallet().diamonds();
    shop->PurchaseProduct(pack.productName, pack.productId);
    engine::Transform* confirm = shop->transform().Find("BuyPanel");
    ASSERT_TRUE(confirm && confirm->gameObject().activeSelf());
    EXPECT_EQ(PubSDKDefault::CountRequests("Charge"), charges);
    confirm->GetChild(1)->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(confirm->gameObject().activeSelf());
    EXPECT_GT(engine::FindObjectOfType<GameManager>()->wallet().diamonds(), diamonds);

    Click(*session, kRightX, kRow2);  // fpsBtn
    EXPECT_TRUE(panel->fPSCounter->gameObject().activeSelf());
    Click(*session, kLeftX, kRow3);  // OpenFreeCamera
    ASSERT_TRUE(FreeCamera::Ins());
    EXPECT_TRUE(FreeCamera::Ins()->StartFreeCamera);
    Play(*session, 0.6);
    offscreen.Present(session->engine());
    EXPECT_NE(panel->fPSCounter->m_Text->text(), "") << "the counter counts";

    Click(*session, kAbTabX, kTabY);
    const int before = AbData::Get("building_upgrade");
    Click(*session, kLeftX, kAbRow0);
    const int after = (before + 1) % 7;
    EXPECT_EQ(AbData::Get("building_upgrade"), after);
    EXPECT_EQ(LabelOf(panel->abButton[0]), "bui_" + std::to_string(after));

    // The ad-need values act only in the no-purchase variant: a toast says so, and the value
    // changes all the same; the other buttons cycle without one.
    ASSERT_FALSE(GM::gmIsMonetizatioin);
    ToastManager::Clear();
    const int need = AbData::Get("diamond_ad_need");
    panel->SetABTest(31);
    ASSERT_EQ(ToastManager::ShownToasts().size(), 1u);
    EXPECT_EQ(ToastManager::ShownToasts()[0].text, "需要开启T3无内购，才能生效！");
    EXPECT_EQ(AbData::Get("diamond_ad_need"), (need + 1) % 5);
    panel->SetABTest(13);
    EXPECT_EQ(ToastManager::ShownToasts().size(), 1u);

    // Only a stored 1 turns the fake shop off; any other value turns it on.
    engine::PreferenceStore::Current().SetInt("open_fake_shop", 5);
    panel->OpenOrCloseFakeShop();
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt("open_fake_shop"), 1);
    // A market variant of 2 is written back as 0 when the panel sets itself up.
    AbTest::GMSetData("monetizatioin", 2);
    panel->InitGM();
    EXPECT_FALSE(GM::gmIsMonetizatioin);
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt("abtest_monetizatioin"), 0);
    EXPECT_EQ(panel->noPurchaseT3Text->text(), "T3无内购X");
}

TEST(GMPanelScreen, APlayersGameHasNoDeveloperTools) {
    screenshot::WorldStart start{1, "gm-player"};
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    engine::PreferenceStore::Current().SetInt("open_fake_shop", 1);
    GM::openFakeShop = true;  // as a stored switch of a developer's session would leave it
    Play(*session, 1);
    EXPECT_FALSE(Panel());
    EXPECT_FALSE(FreeCamera::Ins());
    EXPECT_FALSE(engine::FindObjectOfType<FPSCounter>(true));
    EXPECT_FALSE(GM::FakeShop()) << "the store charges in a player's game";
    GM::openFakeShop = false;
}

}  // namespace
}  // namespace game
