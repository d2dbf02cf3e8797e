#pragma once

#include <cstdint>

#include "engine/component.hpp"
#include "framework/logic_interfaces.hpp"

// The HUD's missions panel. So far only what it was asked: how often to refresh its list
// (event 208) and whether its open button shows (event 119 [bool]).
class TasksPanel : public engine::Cloneable<TasksPanel>, public IEventListener {
  public:
    static void RegisterType();

    int refreshes = 0;
    bool openButtonShown = false;

    void Awake() override;
    void OnDestroy() override;
    bool HandleEvent(std::uint32_t key, const EventPayload& payload) override;
};
