#include "ui/upgrade_panel.hpp"

#include "engine/scene_loader.hpp"
#include "framework/game_event_key.hpp"
#include "framework/logic_node_mgr.hpp"

void UpgradePanel::RegisterType() {
    engine::ComponentRegistry::Register<UpgradePanel>("UpgradePanel");
}

void UpgradePanel::Awake() {
    LogicNodeMgr::Instance().AttachListener(GameEventKey::UpdateUpgradePanel, this);
}

void UpgradePanel::OnDestroy() {
    if (LogicNodeMgr::IsInitialized())
        LogicNodeMgr::Instance().DetachListener(GameEventKey::UpdateUpgradePanel, this);
}

bool UpgradePanel::HandleEvent(std::uint32_t key, const EventPayload& /*payload*/) {
    if (key == GameEventKey::UpdateUpgradePanel) ++refreshes;
    return true;
}
