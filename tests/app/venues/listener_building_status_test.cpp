#include "venues/listener_building_status.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "app/start_up.hpp"
#include "app/world_fixture.hpp"
#include "engine/scene_loader.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_scene_manager.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace {

// A world scene with its registry and controller; the markers come from scene content, one
// marker object per building id, "Markers/M<id>".
class MarkerScene : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        StartUpGame();
    }

    // Loads the marker set with all 17 markers, the areas present as given.
    ListenerBuildingStatus& LoadMarkers(bool crematorium, bool secondCemetery, bool port) {
        if (crematorium) registry.crematorium = &Add<Crematorium>("Crematorium");
        if (secondCemetery)
            registry.subsidiaryCemetery = &Add<SubsidiaryCemetery>("SubsidiaryCemetery");
        if (port) registry.port = &Add<Port>("Port");
        std::string markers, paths;
        for (int id : ListenerBuildingStatus::kMarkerBuildingIds) {
            const std::string name = "M" + std::to_string(id);
            markers += std::string(markers.empty() ? "" : ",") + R"({"name": ")" + name +
                       R"(", "components": [{"type": "MeshRenderer"}]})";
            paths += std::string(paths.empty() ? "" : ",") + "\"Markers/" + name + "\"";
        }
        const std::string content = R"({"objects": [{"name": "Markers", "components": [
            {"type": "ListenerBuildingStatus", "canUpgradeMaterial": {"name": "Can"},
             "notUpgradeMaterial": {"name": "Not"}, "aimTipRenderers": [)" +
                                    paths + R"(]}], "children": [)" + markers + "]}]}";
        EXPECT_TRUE(engine::LoadSceneContent(content, "markers"));
        listener = engine::FindObjectOfType<ListenerBuildingStatus>(true);
        return *listener;
    }

    // The marker object of a building, found through the list content gave the component.
    engine::GameObject& Marker(int id) const {
        const auto& ids = ListenerBuildingStatus::kMarkerBuildingIds;
        const std::size_t index = std::find(std::begin(ids), std::end(ids), id) - std::begin(ids);
        return listener->aimTipRenderers.at(index)->gameObject();
    }
    static void Send(std::uint32_t key) { LogicNodeMgr::Instance().SendEvent(key); }
    static void SendStatus(int buildingId, bool canUpgrade) {
        LogicNodeMgr::Instance().Send(GameEvents::BuildingStatus{buildingId, canUpgrade});
    }

    GameSceneManager& registry = Add<GameSceneManager>("Registry");
    GameManager& game = Add<GameManager>("GameManager");
    ListenerBuildingStatus* listener = nullptr;
};

// The markers stay hidden until the guide ends, but follow every status meanwhile: at event 114
// each shows the material of its building's latest status.
TEST_F(MarkerScene, StatusBeforeTheGuideEndsShowsWhenItEnds) {
    ListenerBuildingStatus& markers = LoadMarkers(false, false, false);
    EXPECT_FALSE(markers.gameObject().activeSelf());

    SendStatus(14, false);
    SendStatus(14, true);
    SendStatus(11, true);
    SendStatus(11, false);
    RunFixedSteps(3);
    EXPECT_FALSE(markers.gameObject().activeSelf());

    Send(GameEventKey::NewbieGuideFinish);
    RunFixedSteps(3);
    EXPECT_TRUE(Marker(14).activeInHierarchy());
    EXPECT_EQ(Marker(14).GetComponent<engine::Renderer>()->material().name, "Can");
    EXPECT_EQ(Marker(11).GetComponent<engine::Renderer>()->material().name, "Not");

    // A building without a marker in this world changes nothing.
    SendStatus(24, true);
    RunFixedSteps(3);
    EXPECT_EQ(Marker(24).GetComponent<engine::Renderer>()->material().name, "");
}

// Half a second after creation the markers of the areas still closed are hidden, and they stay
// hidden when the guide ends, until the area opens; open areas and the areas a world lacks are
// left as they are.
TEST_F(MarkerScene, ClosedAreasStayHiddenUntilTheyOpen) {
    engine::PreferenceStore::Current().SetInt(PrefKeys::CrematoriumUnlock(game.context().worldId),
                                              1);
    ListenerBuildingStatus& markers = LoadMarkers(true, true, false);
    RunFixedSteps(20);  // 0.4 s
    EXPECT_TRUE(Marker(23).activeSelf());
    RunFixedSteps(10);
    Send(GameEventKey::NewbieGuideFinish);
    RunFixedSteps(3);
    ASSERT_TRUE(markers.gameObject().activeSelf());

    for (int id : {17, 18, 19, 20, 21, 24, 25, 26, 27, 10, 16})
        EXPECT_TRUE(Marker(id).activeInHierarchy()) << id;
    EXPECT_FALSE(Marker(23).activeInHierarchy());

    markers.SetSubsidiaryCemeteryProp(true);
    EXPECT_TRUE(Marker(23).activeInHierarchy());
    markers.SetPortProp(false);  // never mapped in this world
    EXPECT_TRUE(Marker(24).activeSelf());
}

TEST_F(MarkerScene, AClosedCrematoriumHidesAllFiveOfItsMarkers) {
    ListenerBuildingStatus& markers = LoadMarkers(true, false, true);
    RunFixedSteps(30);
    for (int id : {17, 18, 19, 20, 21, 24, 25, 26, 27})
        EXPECT_FALSE(Marker(id).activeSelf()) << id;
    EXPECT_TRUE(Marker(23).activeSelf());  // no second cemetery here

    markers.SetCrematoriumProp(true);
    for (int id : {17, 18, 19, 20, 21})
        EXPECT_TRUE(Marker(id).activeSelf()) << id;
}

}  // namespace
