// The upgrade panel over world 1, drawn offscreen as the player sees it after a tap on the
// reception, and a click on the selected unit's button.
#include <gtest/gtest.h>

#include "app/game_manager.hpp"
#include "app/game_session.hpp"
#include "app/ui/screenshot_support.hpp"
#include "buildings/building_level_data.hpp"
#include "engine/input/input.hpp"
#include "engine/preference_store.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "framework/game_events.hpp"
#include "framework/logic_node_mgr.hpp"
#include "ui/panel_status.hpp"
#include "ui/upgrade/unit_item.hpp"

namespace game {
namespace {

using screenshot::Click;

using screenshot::At;
using screenshot::Brightness;
using screenshot::Shot;

// Points of the 750 x 1334 screen from the top left, where the layout puts the parts.
constexpr int kButtonX = 585, kButtonY = 1290;  // the selected unit's upgrade or buy button
constexpr int kGridX = 375, kGridY = 1010;      // the tab grid's empty second row
constexpr int kSecondTabX = 229, kTabsY = 900;  // the second tab of the first row
constexpr int kWorldX = 375, kWorldY = 500;     // the world, under the dimmer

TEST(UpgradePanelScreen, ShowsTheReceptionAndItsButtonBuysALevel) {
    screenshot::WorldStart start{1, "upgrade-panel"};
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    ASSERT_TRUE(screenshot::WorldStart::Playing()) << "world 1 plays within 30 s";
    session->StepFrame(1.0);
    GameManager* game = engine::FindObjectOfType<GameManager>();
    ASSERT_TRUE(game);
    game->wallet().Put(ResourcesType::Money, 100'000);
    LogicNodeMgr::Instance().Send(GameEvents::SelectBuilding{11, 0});
    for (int k = 0; k < 20; ++k)
        session->StepFrame(1.0 / 30);
    ASSERT_TRUE(PanelStatus::IsUpgradePanelShow);

    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    Shot(*session, offscreen, "funeral-idle-upgrade-panel.png");
    const engine::PixelImage frame = offscreen.frame();
    ASSERT_EQ(frame.width, 750);
    EXPECT_GT(Brightness(At(frame, kGridX, kGridY)), 700) << "the panel's light body";
    const screenshot::Rgb button = At(frame, kButtonX, kButtonY);
    EXPECT_GT(button.g, button.r + 40) << "the green upgrade button";
    EXPECT_LT(Brightness(At(frame, kWorldX, kWorldY)), 400) << "the world dimmed above it";

    // A tap on the second tab selects its unit, not yet bought; its buy button buys it with
    // money, and the level is saved at once.
    Click(*session, kSecondTabX, kTabsY);
    const UnitItem* unit = engine::FindObjectOfType<UnitItem>();
    ASSERT_TRUE(unit);
    ASSERT_TRUE(unit->buildBtn->gameObject().activeSelf()) << "a unit to buy";
    const int dataId = unit->m_iCurUpgradeID;
    const std::string key = BuildingLevelData::HeadStr.value() +
                            std::to_string(BuildingLevelData::GetUnitIDByDataID(dataId)) + "_" +
                            std::to_string(dataId);
    const engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    ASSERT_EQ(prefs.GetInt(key, 0), 0) << key;
    const int money = game->wallet().money();
    Click(*session, kButtonX, kButtonY);
    EXPECT_EQ(prefs.GetInt(key, 0), 1) << key;
    EXPECT_LT(game->wallet().money(), money) << "paid with money";
    EXPECT_TRUE(PanelStatus::IsUpgradePanelShow) << "the panel stays up";
    session->StepFrame(1.0 / 30);
    EXPECT_FALSE(unit->buildBtn->gameObject().activeSelf()) << "refreshed as bought";

    // A tap outside the panel, on the button behind the HUD, closes it.
    Click(*session, kWorldX, kWorldY);
    for (int k = 0; k < 10; ++k)
        session->StepFrame(1.0 / 30);
    EXPECT_FALSE(PanelStatus::IsUpgradePanelShow);
}

}  // namespace
}  // namespace game
