// The world map over world 1, drawn offscreen as the player sees it after a tap on the HUD's map
// button, and a click on the second world's card.
#include <gtest/gtest.h>

#include "app/game_manager.hpp"
#include "app/game_session.hpp"
#include "app/ui/screenshot_support.hpp"
#include "engine/input/input.hpp"
#include "engine/preference_store.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "framework/pref_keys.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"
#include "ui/world_map/world_map_panel.hpp"

namespace game {
namespace {

using screenshot::Click;

using screenshot::At;
using screenshot::Brightness;
using screenshot::Shot;

// Points of the 750 x 1334 screen from the top left, where the layout puts the parts.
constexpr int kMapX = 693, kMapY = 197;          // the HUD's map button
constexpr int kGoX = 575, kGoY = 802;            // the second card's go button
constexpr int kBackdropX = 20, kBackdropY = 40;  // the dimmed world beside the window

TEST(WorldMapScreen, ShowsTheWorldsAndAnOpenCardSwitches) {
    screenshot::WorldStart start{1, "world-map"};
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    ASSERT_TRUE(screenshot::WorldStart::Playing()) << "world 1 plays within 30 s";
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    prefs.SetInt(PrefKeys::SceneStar(1), 4);  // world 2 opens at 4
    PlayUI* hud = PlayUI::Current();
    ASSERT_TRUE(hud && hud->mapButton);
    hud->ShowMapControls();
    session->StepFrame(1.0);
    ASSERT_TRUE(hud->mapButton->activeInHierarchy());
    Click(*session, kMapX, kMapY);
    for (int k = 0; k < 20; ++k)
        session->StepFrame(1.0 / 30);
    const WorldMapPanel* map = engine::FindObjectOfType<WorldMapPanel>();
    ASSERT_TRUE(map);
    ASSERT_TRUE(map->panelRoot->activeInHierarchy()) << "opened by the map button";
    EXPECT_EQ(map->allStarText->text(), "4/15");

    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    Shot(*session, offscreen, "funeral-idle-world-map.png");
    const engine::PixelImage frame = offscreen.frame();
    ASSERT_EQ(frame.width, 750);
    EXPECT_LT(Brightness(At(frame, kBackdropX, kBackdropY)), 300) << "the world dimmed";
    const screenshot::Rgb go = At(frame, kGoX, kGoY);
    EXPECT_GT(go.g, go.r + 40) << "the open second world's green go button";

    // A click on the open card's button switches to world 2.
    Click(*session, kGoX, kGoY);
    for (int k = 0; k < 5; ++k)
        session->StepFrame(1.0 / 30);
    EXPECT_EQ(prefs.GetInt(PrefKeys::World), 2);
}

}  // namespace
}  // namespace game
