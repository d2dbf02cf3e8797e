#include "ui/tasks_panel.hpp"

#include "engine/scene_loader.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/listener_keys.hpp"

namespace {

constexpr std::uint32_t kKeys[] = {GameEventKey::UpdateTaskPanel,
                                   GameEventKey::TaskPanelShowOpenBtn};

}  // namespace

void TasksPanel::RegisterType() {
    engine::ComponentRegistry::Register<TasksPanel>("TasksPanel");
}

void TasksPanel::Awake() {
    AttachListenerToKeys(*this, kKeys);
}

void TasksPanel::OnDestroy() {
    DetachListenerFromKeys(*this, kKeys);
}

bool TasksPanel::HandleEvent(std::uint32_t key, const EventPayload& payload) {
    if (key == GameEventKey::UpdateTaskPanel) ++refreshes;
    if (key == GameEventKey::TaskPanelShowOpenBtn)
        if (const auto* e = payload.As<GameEvents::TaskPanelShowOpenBtn>())
            openButtonShown = e->shown;
    return true;
}
