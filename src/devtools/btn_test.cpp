/*
 * Each handler passes one fixed building id, from 10 to 14, through Select, which sends it as a
 * SelectBuilding event to the LogicNodeMgr singleton; the handlers keep no state of their own.
 */
#include "devtools/btn_test.hpp"

#include "engine/scene_loader.hpp"
#include "framework/game_events.hpp"
#include "framework/logic_node_mgr.hpp"

namespace {

void Select(int buildingId) {
    LogicNodeMgr::Instance().Send(GameEvents::SelectBuilding{buildingId});
}

}  // namespace

void btnTest::RegisterType() {
    engine::ComponentRegistry::Register<btnTest>("btnTest");
}

void btnTest::SendSelectBuildingParking() {
    Select(10);
}
void btnTest::SendSelectBuildingHall() {
    Select(11);
}
void btnTest::SendSelectBuildingFarewell() {
    Select(12);
}
void btnTest::SendSelectBuildingEmbalming() {
    Select(13);
}
void btnTest::SendSelectBuildingCemetery() {
    Select(14);
}
