// The shop over world 1, opened from the HUD and drawn offscreen as the player would see it.
#include <gtest/gtest.h>

#include <string>

#include "app/game_manager.hpp"
#include "app/game_session.hpp"
#include "app/ui/screenshot_support.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "game/shop_opener.hpp"
#include "shop/shop_panel.hpp"

namespace game {
namespace {

using screenshot::At;
using screenshot::Brightness;
using screenshot::Play;
using screenshot::Shot;

// Points of the 750 x 1334 screen from the top left, where the layout puts the parts.
constexpr int kTopX = 600, kTopY = 40;   // the strip of the HUD's balance bars, right of them
constexpr int kBuyX = 400, kBuyY = 560;  // the buy button of the second diamond pack, scrolled to
constexpr int kFrameX = 30, kFrameY = 700;  // the window's frame, left of the sections

TEST(ShopScreenshot, OpensOverTheDimmedWorldOnItsSection) {
    screenshot::WorldStart start{1, "shop"};
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    ASSERT_TRUE(screenshot::WorldStart::Playing()) << "world 1 plays within 30 s";
    session->StepFrame(1.0);
    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    offscreen.Present(session->engine());
    const int worldAtTop = Brightness(At(offscreen.frame(), kTopX, kTopY));
    ShopOpener* shop = ShopOpener::Current();
    ASSERT_TRUE(shop);
    shop->ShowShopPanel(ShopProductType::Diamonds, false);
    Play(*session, 1);
    ASSERT_TRUE(shop->PanelRoot()->activeInHierarchy());

    Shot(*session, offscreen, "funeral-idle-shop.png");
    const engine::PixelImage frame = offscreen.frame();
    ASSERT_EQ(frame.width, 750);
    EXPECT_NEAR(Brightness(At(frame, kTopX, kTopY)), worldAtTop, 30)
        << "the balance bars' strip stays undimmed";
    const screenshot::Rgb buy = At(frame, kBuyX, kBuyY);
    EXPECT_GT(buy.g, buy.r + 30) << "the green buy button of the second diamond pack";
    EXPECT_GT(Brightness(At(frame, kFrameX, kFrameY)), 600) << "the window's light frame";

    for (ShopProductType type :
         {ShopProductType::OfflineDirector, ShopProductType::ManagerBundle}) {
        shop->ShowShopPanel(type, false);
        for (int k = 0; k < 10; ++k)
            session->StepFrame(1.0 / 30);
        Shot(*session, offscreen,
             "funeral-idle-shop-" + std::to_string(static_cast<int>(type)) + ".png");
    }

    // The ad rows at the top, and the time machine's window over the shop.
    shop->ShowShopPanel(ShopProductType::Chest, false);
    for (int k = 0; k < 10; ++k)
        session->StepFrame(1.0 / 30);
    Shot(*session, offscreen, "funeral-idle-shop-ad-rows.png");
    ShopPanel* panel = ShopPanel::Instance();
    ASSERT_TRUE(panel);
    ASSERT_FALSE(panel->Data().timeMachine.empty());
    panel->ShowTimeMachinePanel(panel->Data().timeMachine[0], "Icon_Money");
    for (int k = 0; k < 10; ++k)
        session->StepFrame(1.0 / 30);
    Shot(*session, offscreen, "funeral-idle-shop-time-machine.png");
}

}  // namespace
}  // namespace game
