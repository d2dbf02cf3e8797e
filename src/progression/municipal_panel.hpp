#pragma once

#include <cstdint>

#include "engine/component.hpp"
#include "framework/logic_interfaces.hpp"

// The panel of the municipal burials. So far only how often it was asked to show (event 211) and
// to refresh its count (event 212).
class MunicipalPanel : public engine::Cloneable<MunicipalPanel>, public IEventListener {
  public:
    static void RegisterType();

    int shows = 0;
    int refreshes = 0;

    void Awake() override;
    void OnDestroy() override;
    bool HandleEvent(std::uint32_t key, const EventPayload& payload) override;
};
