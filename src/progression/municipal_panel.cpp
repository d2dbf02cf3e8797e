#include "progression/municipal_panel.hpp"

#include "engine/scene_loader.hpp"
#include "framework/game_event_key.hpp"
#include "framework/logic_node_mgr.hpp"

void MunicipalPanel::RegisterType() {
    engine::ComponentRegistry::Register<MunicipalPanel>("MunicipalPanel");
}

void MunicipalPanel::Awake() {
    LogicNodeMgr& bus = LogicNodeMgr::Instance();
    bus.AttachListener(GameEventKey::ShowMunicipalPanel, this);
    bus.AttachListener(GameEventKey::UpdateMunicipalPanel, this);
}

void MunicipalPanel::OnDestroy() {
    if (!LogicNodeMgr::IsInitialized()) return;
    LogicNodeMgr& bus = LogicNodeMgr::Instance();
    bus.DetachListener(GameEventKey::ShowMunicipalPanel, this);
    bus.DetachListener(GameEventKey::UpdateMunicipalPanel, this);
}

bool MunicipalPanel::HandleEvent(std::uint32_t key, const EventPayload& /*payload*/) {
    if (key == GameEventKey::ShowMunicipalPanel) ++shows;
    if (key == GameEventKey::UpdateMunicipalPanel) ++refreshes;
    return true;
}
