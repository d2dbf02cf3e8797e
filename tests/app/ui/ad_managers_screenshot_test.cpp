// The market variant without purchases over world 1, drawn offscreen: the HUD's button of the
// next manager that watched ads unlock, and the shop's list of those managers it opens.
#include <gtest/gtest.h>

#include <string>

#include "app/ui/screenshot_support.hpp"
#include "data/ab_test.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/pref_keys.hpp"
#include "framework/scenes.hpp"
#include "game/shop_opener.hpp"
#include "shop/shop_panel.hpp"
#include "ui/packs/t3_ad_manager_shop_btn.hpp"
#include "ui/play_ui.hpp"

namespace game {
namespace {

using screenshot::At;
using screenshot::Play;
using screenshot::Rgb;
using screenshot::Shot;

// Points of the 750 x 1334 screen from the top left, where the layout puts the parts.
constexpr int kButtonX = 57, kButtonY = 1007;  // the button's middle, on its bar
constexpr int kFilledX = 22, kEmptyX = 90;     // the bar's filled and empty ends at 3 of 10
constexpr int kFaceX = 57, kFaceY = 1045;      // the button's blue face below the bar

TEST(AdManagersScreenshot, TheHudButtonShowsTheNextManagersAdsAndOpensTheirList) {
    screenshot::WorldStart start{1, "ad-managers"};
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    ASSERT_TRUE(screenshot::WorldStart::Playing()) << "world 1 plays within 30 s";
    // The market's A/B value, and the world loaded again so that its shop is built for it.
    AbData::abDataDic[AbData::monetizatioin] = 1;
    engine::PreferenceStore::Current().SetInt(PrefKeys::T3DirectorAdnumber, 3);
    session->engine().scenes().LoadScene(Scenes::GetSceneName(1));
    for (int k = 0; k < 30 * 30 && !screenshot::WorldStart::Playing(); ++k)
        session->StepFrame(1.0 / 30);
    Play(*session, 6);  // past the toasts of the world's start
    ShopPanel* shop = ShopPanel::Instance();
    ASSERT_TRUE(shop);
    ASSERT_NE(shop->T3DirectorDatas(), nullptr);
    PlayUI* hud = PlayUI::Current();
    ASSERT_TRUE(hud && hud->t3AdManagerShopBtn);
    auto* button = hud->t3AdManagerShopBtn->gameObject().GetComponent<T3AdManagerShopBtn>();
    ASSERT_TRUE(button);
    hud->t3AdManagerShopBtn->gameObject().SetActive(true);  // as the feature gate opens it
    button->UpdateWindow();
    EXPECT_EQ(button->Number1->text(), "3");
    EXPECT_EQ(button->Number2->text(), "10");
    Play(*session, 0.2);

    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    Shot(*session, offscreen, "funeral-idle-ad-managers-button.png");
    const Rgb filled = At(offscreen.frame(), kFilledX, kButtonY);
    const Rgb empty = At(offscreen.frame(), kEmptyX, kButtonY);
    EXPECT_GT(filled.g, filled.r + 40) << "the green filled part of the bar";
    EXPECT_LT(empty.g, filled.g - 40) << "the dark part not yet filled";
    const Rgb face = At(offscreen.frame(), kFaceX, kFaceY);
    EXPECT_GT(face.b, face.r + 60) << "the button's blue face";

    screenshot::Click(*session, kFaceX, kFaceY);
    Play(*session, 0.5);
    ASSERT_TRUE(shop->PanelRoot()->activeInHierarchy()) << "the button opens the shop";
    Shot(*session, offscreen, "funeral-idle-ad-managers-shop.png");

    // The diamonds tab scrolls to the rows that pay diamonds for ads.
    shop->ShowShopPanel(ShopProductType::Diamonds, false);
    Play(*session, 0.5);
    Shot(*session, offscreen, "funeral-idle-ad-managers-diamonds.png");
    ASSERT_EQ(shop->adsDiamondsButtons.size(), 2u);
    EXPECT_TRUE(shop->adsDiamondsButtons[0].button->gameObject().activeInHierarchy());
    AbData::abDataDic[AbData::monetizatioin] = 0;
}

}  // namespace
}  // namespace game
