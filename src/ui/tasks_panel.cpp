#include "ui/tasks_panel.hpp"

#include "engine/scene_loader.hpp"
#include "framework/game_event_key.hpp"
#include "framework/logic_node_mgr.hpp"

void TasksPanel::RegisterType() {
    engine::ComponentRegistry::Register<TasksPanel>("TasksPanel");
}

void TasksPanel::Awake() {
    LogicNodeMgr& bus = LogicNodeMgr::Instance();
    bus.AttachListener(GameEventKey::UpdateTaskPanel, this);
    bus.AttachListener(GameEventKey::TaskPanelShowOpenBtn, this);
}

void TasksPanel::OnDestroy() {
    if (!LogicNodeMgr::IsInitialized()) return;
    LogicNodeMgr& bus = LogicNodeMgr::Instance();
    bus.DetachListener(GameEventKey::UpdateTaskPanel, this);
    bus.DetachListener(GameEventKey::TaskPanelShowOpenBtn, this);
}

bool TasksPanel::HandleEvent(std::uint32_t key, const EventPayload& payload) {
    if (key == GameEventKey::UpdateTaskPanel) ++refreshes;
    if (key == GameEventKey::TaskPanelShowOpenBtn) payload.TryGet(0, openButtonShown);
    return true;
}
