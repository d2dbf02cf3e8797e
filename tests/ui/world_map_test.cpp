// The world map: what a world card shows for the stars, when the new-world tips are due, and the
// shipped panel's tip waiting for the upgrade panel and every pop-up to close.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "engine/builtin_components.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/g.hpp"
#include "framework/game_event_key.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "ui/panel_status.hpp"
#include "ui/ui_types.hpp"
#include "ui/world_map/world_map_panel.hpp"
#include "ui/world_map/world_selecte_item.hpp"

namespace {

using Face = WorldSelecteItem::Face;

TEST(WorldCard, FaceFollowsTheStarsAndTheCurrentWorld) {
    struct Case {
        const char* name;
        int all, own, need;
        bool current;
        Face face;
    };
    const Case cases[] = {
        {"locked", 3, 0, 4, false, {true, false, 0, false}},
        {"unknown need stays locked", 15, 0, 999, false, {true, false, 0, false}},
        {"unlockable at exactly the need", 4, 0, 4, false, {false, true, 0, true}},
        {"open with its stars", 9, 3, 4, false, {false, true, 3, true}},
        {"current world", 3, 3, 0, true, {false, true, 3, false}},
        {"current world short of its need", 2, 2, 4, true, {false, true, 2, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorldSelecteItem::FaceFor(c.all, c.own, c.need, c.current), c.face) << c.name;
}

std::vector<WorldConfig> Worlds(int need2, int need3) {
    std::vector<WorldConfig> worlds(3);
    for (int i = 0; i < 3; ++i)
        worlds[static_cast<std::size_t>(i)].id = i + 1;
    worlds[1].unlockStar = need2;
    worlds[2].unlockStar = need3;
    return worlds;
}

// A tip is due at the star update that reaches or passes its world's need, once.
TEST(WorldMapTips, DueWhenTheTotalReachesOrPassesTheNeed) {
    struct Case {
        const char* name;
        int before, after;
        std::vector<int> tips;
    };
    const Case cases[] = {
        {"below the need", 2, 3, {}},
        {"reaches the second world's need", 3, 4, {0}},
        {"jumps past it", 3, 6, {0}},
        {"already past", 4, 5, {}},
        {"reaches the third world's", 8, 9, {1}},
        {"passes both at once", 3, 10, {0, 1}},
        {"no change", 4, 4, {}},
    };
    const std::vector<WorldConfig> worlds = Worlds(4, 9);
    for (const Case& c : cases)
        EXPECT_EQ(WorldMapPanel::TipsReached(worlds, c.before, c.after), c.tips) << c.name;
    EXPECT_TRUE(WorldMapPanel::TipsReached({worlds[0]}, 0, 15).empty()) << "one world, no tip";
}

class WorldMapPanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::RegisterEngineComponents();
        RegisterUiTypes();
        engine::PreferenceStore::SetCurrent(store.get());
        G::dc.gd = std::make_unique<GameData>();
        G::dc.gd->worldConfigs = Worlds(4, 9);
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        made = engine::InstantiatePrefab("Prefabs/UI/WorldMapPanel", &canvas.transform());
        ASSERT_TRUE(made);
        panel = made->GetComponent<WorldMapPanel>();
        engine.StepFrame(0.05f);
    }
    void TearDown() override {
        PanelStatus::Clean();
        PanelStatus::IsUpgradePanelShow = false;
        G::dc.gd.reset();
        engine::PreferenceStore::SetCurrent(nullptr);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f)
            engine.StepFrame(0.1f);
    }

    engine::Engine engine;
    std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::OpenInMemory();
    engine::GameObject& canvas = engine::GameObject::Create("MapTestCanvas");
    engine::GameObject* made = nullptr;
    WorldMapPanel* panel = nullptr;
};

// The world-2 tip waits for the upgrade panel to close and then shows, with the map's cards
// built: three worlds give 15 stars at most.
TEST_F(WorldMapPanelTest, TheTipWaitsForTheUpgradePanel) {
    ASSERT_TRUE(panel);
    PanelStatus::IsUpgradePanelShow = true;
    store->SetInt(PrefKeys::SceneStar(1), 5);  // past the need of 4 in one update
    LogicNodeMgr::Instance().SendEventNow(GameEventKey::SceneStarUpdate);
    EXPECT_EQ(panel->m_iMaxStar, 15);
    Run(2);
    EXPECT_FALSE(panel->tipPanel->activeSelf()) << "waits while the upgrade panel shows";
    PanelStatus::IsUpgradePanelShow = false;
    Run(1);
    EXPECT_TRUE(panel->tipPanel->activeSelf());
    EXPECT_FALSE(panel->tipPanel3->activeSelf());
    EXPECT_TRUE(PanelStatus::IsPopUpShow());
    EXPECT_EQ(PanelStatus::PopUps().size(), 1u);

    // Closed by the back key, it frees the pop-up flag; a later update shows it no more.
    PanelStatus::HideCurPlane();
    EXPECT_FALSE(panel->tipPanel->activeSelf());
    EXPECT_FALSE(PanelStatus::IsPopUpShow());
    EXPECT_TRUE(PanelStatus::PopUps().empty());
    LogicNodeMgr::Instance().SendEventNow(GameEventKey::SceneStarUpdate);
    Run(2);
    EXPECT_FALSE(panel->tipPanel->activeSelf());
}

// The close shrinks the page to nothing; its appear animation brings it back at the next show.
TEST_F(WorldMapPanelTest, AReopenedMapIsFullSize) {
    ASSERT_TRUE(panel);
    for (int round = 0; round < 2; ++round) {
        panel->ShowPanel();
        Run(0.5f);
        ASSERT_TRUE(panel->panelRoot->activeSelf()) << round;
        EXPECT_FLOAT_EQ(panel->panelRoot->transform().localScale().x, 1) << round;
        panel->CloseBtnOnClick();
        Run(0.5f);
        EXPECT_FALSE(panel->panelRoot->activeSelf()) << round;
    }
}

}  // namespace
