// The HUD's shop button opens the shop in each world, tapped as the player taps it.
#include <gtest/gtest.h>

#include "app/ui/screenshot_support.hpp"
#include "game/shop_opener.hpp"
#include "ui/play_ui.hpp"

namespace game {
namespace {

using screenshot::Play;

// The shop button in the left column of the 750 x 1334 screen, from the top left.
constexpr int kShopX = 57, kShopY = 647;

TEST(HudShopButton, ATapOpensTheShopInEveryWorld) {
    for (int world = 1; world <= 3; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        // Worlds 2 and 3 are locked on a new save; the developer start opens them.
        screenshot::WorldStart start(world, "hud-shop", world > 1);
        GameSession* session = start.session();
        ASSERT_TRUE(session) << start.error();
        ASSERT_TRUE(screenshot::WorldStart::Playing()) << "the world plays within 30 s";
        Play(*session, 6);  // past the toasts of the world's start
        PlayUI* hud = PlayUI::Current();
        ASSERT_TRUE(hud && hud->shopButton);
        hud->shopButton->gameObject().SetActive(true);  // as the feature gate opens it
        ShopOpener* shop = ShopOpener::Current();
        ASSERT_TRUE(shop && shop->PanelRoot());
        EXPECT_FALSE(shop->PanelRoot()->activeInHierarchy());

        screenshot::Click(*session, kShopX, kShopY);
        Play(*session, 0.5);
        EXPECT_TRUE(shop->PanelRoot()->activeInHierarchy()) << "the tap opens the shop";
    }
}

}  // namespace
}  // namespace game
