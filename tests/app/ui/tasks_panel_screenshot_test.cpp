// The missions panel over world 1, drawn offscreen as the player sees it once the first mission
// is done, and a click on its claim button.
#include <gtest/gtest.h>

#include "app/game_manager.hpp"
#include "app/game_session.hpp"
#include "app/ui/screenshot_support.hpp"
#include "engine/input/input.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "framework/game_event_key.hpp"
#include "framework/logic_node_mgr.hpp"
#include "progression/mission_mgr.hpp"
#include "ui/tasks_panel.hpp"

namespace game {
namespace {

using screenshot::Click;

using screenshot::At;
using screenshot::Brightness;
using screenshot::Shot;

// Points of the 750 x 1334 screen from the top left, where the layout puts the parts.
constexpr int kClaimX = 512, kFirstRowY = 446;  // the first row's claim button, below its label
constexpr int kWindowX = 120, kWindowY = 475;   // the first row's light plate
constexpr int kWorldX = 20, kWorldY = 1300;     // the world, under the dimmer

TEST(TasksPanelScreen, ShowsTheBatchAndAClaimPaysTheMission) {
    screenshot::WorldStart start{1, "tasks-panel"};
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    ASSERT_TRUE(screenshot::WorldStart::Playing()) << "world 1 plays within 30 s";
    session->StepFrame(1.0);
    MissionMgr& missions = MissionMgr::Instance();
    const BatchMission* batch = missions.GetBatchMission();
    ASSERT_TRUE(batch && !batch->missionIds.empty());
    const int first = batch->missionIds.front();
    missions.FinishMission(first);
    LogicNodeMgr::Instance().SendEvent(GameEventKey::TaskPanelOpen);
    for (int k = 0; k < 20; ++k)
        session->StepFrame(1.0 / 30);
    TasksPanel* panel = engine::FindObjectOfType<TasksPanel>();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->IsOpen());

    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    Shot(*session, offscreen, "funeral-idle-tasks-panel.png");
    const engine::PixelImage frame = offscreen.frame();
    ASSERT_EQ(frame.width, 750);
    EXPECT_GT(Brightness(At(frame, kWindowX, kWindowY)), 650) << "the panel's light window";
    const screenshot::Rgb claim = At(frame, kClaimX, kFirstRowY);
    EXPECT_GT(claim.g, claim.b + 40) << "the green claim button of the finished mission";
    EXPECT_LT(Brightness(At(frame, kWorldX, kWorldY)), 400) << "the world dimmed around it";

    Click(*session, kClaimX, kFirstRowY);
    session->StepFrame(1.0 / 30);
    EXPECT_EQ(missions.GetMission(first)->m_missionState, MissionState::HasGotRewards);
    EXPECT_TRUE(panel->normalTaskList.front()->gotRewards->activeSelf()) << "the claimed face";
}

}  // namespace
}  // namespace game
