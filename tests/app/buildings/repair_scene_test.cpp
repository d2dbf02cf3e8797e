// World 1 as shipped: its repair points stand at their venues, one per repair row, and a tap on a
// shown marker opens the repair dialog of the play canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "app/game_manager.hpp"
#include "app/start_up.hpp"
#include "app/world_fixture.hpp"
#include "buildings/repair_ctrl.hpp"
#include "buildings/restore_point.hpp"
#include "data/data_center.hpp"
#include "engine/builtin_components.hpp"
#include "engine/camera.hpp"
#include "engine/physics/collider.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"
#include "framework/game_event_key.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "ui/panel_status.hpp"
#include "ui/repair_panel.hpp"
#include "ui/resources_tips.hpp"
#include "venues/upgrade_ctrl.hpp"

namespace {

class RepairScene : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The repair registry and the pop-up state are static, so they are reset on both sides of
        // a test; otherwise they could still refer to points and panels of an earlier scene.
        RepairCtrl::ResetForTests();
        PanelStatus::SetIsPopUpShow(false);
        PanelStatus::Clean();
        engine::RegisterEngineComponents();
        StartUpGame();
        engine::Resources::SetRoot(FUNERAL_RESOURCES_DIR);
        // World, guide and login state are stored before the scene is loaded, so its components
        // find them from their first frame on.
        prefs->SetInt(PrefKeys::World, 1);
        prefs->SetInt(PrefKeys::NewbieGuide(1), 1);
        prefs->SetInt(PrefKeys::DailyLoginRewardGainedDay, 0);  // the day's login is claimed
        DataCenter::Instance().Reset();
        ASSERT_TRUE(DataCenter::Instance().Load(1));
        const auto scene = engine::Resources::LoadText("Scenes/PlayScene");
        ASSERT_TRUE(scene);
        ASSERT_TRUE(engine::LoadSceneContent(*scene, "Scenes/PlayScene"));
    }
    void TearDown() override {
        DataCenter::Instance().Reset();
        RepairCtrl::ResetForTests();
        PanelStatus::SetIsPopUpShow(false);
        PanelStatus::Clean();
        ResourcesTips::tips = nullptr;
        WorldFixture::TearDown();
    }
};

TEST_F(RepairScene, EachRowHasAPointAndATapOpensTheDialog) {
    GameManager& game = Add<GameManager>("GameManager");
    game.context().worldId = 1;
    game.context().newbieGuide = false;
    game.m_upgradeCtrl = std::make_unique<UpgradeCtrl>();
    // Done before the fixed steps below, so that the registry is ready when the points start.
    RepairCtrl::Instance().IninValue();
    // Stored before the points make their first check, so events that ask for up to five stars
    // hold straight away.
    prefs->SetInt(PrefKeys::SceneStar(1), 5);
    for (int star = 1; star <= 5; ++star)  // claimed, so no star reward pop-up comes first
        prefs->SetInt(PrefKeys::SceneStarReward(1, star), 1);
    RunFixedSteps(20);  // the points start and check their first events

    std::vector<RestorePoint*> points = engine::FindObjectsOfType<RestorePoint>();
    // A multiset keeps repeated ids. With a plain set, two points that took the same row would go
    // unnoticed.
    std::multiset<int> ids;
    for (const RestorePoint* point : points) {
        ids.insert(point->pointData.id);
        ASSERT_TRUE(point->showPoint);
        EXPECT_TRUE(point->showPoint->CompareTag("repairPoint"));
        EXPECT_TRUE(point->showPoint->GetComponent<engine::Collider>());
        EXPECT_TRUE(point->startRepairFx && point->endRepairFx);
    }
    std::multiset<int> rows;
    for (const RepairPointData& row : DataCenter::Instance().gd->repairTable.repairPoints)
        rows.insert(row.id);
    EXPECT_EQ(ids, rows) << "one point per row";

    RestorePoint* shown = nullptr;
    // The order of the two conditions matters: GetMsg() gives nothing for a point that has run out
    // of events, and such a point shows no marker. Without a break the last match is kept, and any
    // match will do.
    for (RestorePoint* point : points)
        if (point->IsShowPoint() && point->GetMsg()->m_limitType == RepairLimitType::Star)
            shown = point;
    ASSERT_TRUE(shown) << "a star event of world 1 holds at five stars";

    RepairPanel* panel = engine::FindObjectOfType<RepairPanel>();
    ASSERT_TRUE(panel && panel->panelObj);
    EXPECT_FALSE(panel->panelObj->activeSelf());
    // The tap takes screen positions, so the marker's place in the world is projected through the
    // main camera. Pressing and releasing at the same spot makes it a tap and not a drag.
    const engine::Vector3 marker =
        engine::Camera::main()->WorldToScreenPoint(shown->showPoint->transform().position());
    game.taps().ControlStart({marker.x, marker.y});
    game.taps().ControlEnd({marker.x, marker.y});
    EXPECT_TRUE(panel->panelObj->activeSelf());
    // Compares the point itself, since the tap could also have opened the dialog for a different
    // marker.
    EXPECT_EQ(panel->restorePoint.get(), shown);
    EXPECT_EQ(panel->resItemUIList.size(), shown->GetMsg()->repairRewards.size());
    ASSERT_TRUE(ResourcesTips::tips) << "the exchange dialog is found";
    EXPECT_FALSE(ResourcesTips::tips->tipsObj->activeSelf());
}

}  // namespace
