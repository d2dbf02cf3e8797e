// The HUD's bundle pop-up and new-player packs over world 1, drawn offscreen.
#include <gtest/gtest.h>

#include <string>

#include "app/game_session.hpp"
#include "app/ui/screenshot_support.hpp"
#include "engine/scene_loader.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "ui/packs/newbie_pack_panel.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"

namespace game {
namespace {

using screenshot::At;
using screenshot::Brightness;
using screenshot::Shot;

constexpr int kBuyX = 290, kBuyY = 985;      // the bundle's green buy button, below its price
constexpr int kFrameX = 100, kFrameY = 667;  // the window's light frame, left of its boxes

TEST(OfferPacksScreenshot, TheBundleAndTheNewPlayerPacksShowOverTheDimmedWorld) {
    screenshot::WorldStart start{1, "offer-packs"};
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    ASSERT_TRUE(screenshot::WorldStart::Playing()) << "world 1 plays within 30 s";
    session->StepFrame(1.0);
    PlayUI* hud = engine::FindObjectOfType<PlayUI>();
    ASSERT_TRUE(hud);
    engine::Transform* bundle = hud->transform().Find("Manager_Bundle");
    ASSERT_TRUE(bundle);
    auto* panel = bundle->gameObject().GetComponent<PanelHaviourHandler>();
    ASSERT_TRUE(panel);
    // The panel goes through the queue instead of being switched on directly, so it needs frames
    // to come up: the loop below steps ten of 1/30 s, a third of a second in all, before the
    // object is expected to be active.
    PanelStatus::ShowPanelQueue(*panel, nullptr);
    for (int k = 0; k < 10; ++k)
        session->StepFrame(1.0 / 30);
    ASSERT_TRUE(bundle->gameObject().activeInHierarchy());

    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    Shot(*session, offscreen, "funeral-idle-manager-bundle.png");
    // The pixels are held in a local image, so the checks below read the bundle's picture whatever
    // the driver draws later.
    const engine::PixelImage frame = offscreen.frame();
    const screenshot::Rgb buy = At(frame, kBuyX, kBuyY);
    EXPECT_GT(buy.g, buy.r + 30) << "the green buy button";
    EXPECT_GT(Brightness(At(frame, kFrameX, kFrameY)), 600) << "the window's light frame";
    // Hidden before the next panel is queued, so that the bundle does not hold the screen when the
    // new-player packs are to show.
    panel->HidePanel();

    NewbiePackPanel* newbie = hud->newbiePackPanel.get();
    ASSERT_TRUE(newbie);
    newbie->QueuePanel();
    for (int k = 0; k < 10; ++k)
        session->StepFrame(1.0 / 30);
    // This picture is for the eye: the colour checks above concern the bundle alone.
    Shot(*session, offscreen, "funeral-idle-newbie-packs.png");
}

}  // namespace
}  // namespace game
