#pragma once

#include <cstdint>

#include "engine/component.hpp"
#include "framework/logic_interfaces.hpp"

// The HUD's building-upgrade panel. So far only how often the selected building asked it to show
// its new values (event 205).
class UpgradePanel : public engine::Cloneable<UpgradePanel>, public IEventListener {
  public:
    static void RegisterType();

    int refreshes = 0;

    void Awake() override;
    void OnDestroy() override;
    bool HandleEvent(std::uint32_t key, const EventPayload& payload) override;
};
