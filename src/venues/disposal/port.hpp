#pragma once

#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "engine/object.hpp"
#include "venues/disposal/timed_area.hpp"

// The port of the sea burials (world 3): an area that opens on a countdown like the crematorium
// area, under the global keys "port_unlock" and "port_unlock_time". So far only its unlock, its
// place among the venues of a world scene and the price one visitor pays along the sea-burial
// route as its building model last set it.
class Port : public engine::Cloneable<Port, TimedArea> {
  public:
    Port() { sceneModuleUnlockId = 2; }

    int routeCharge = 0;

    int Charge() override { return routeCharge; }
    // True once the area's unlock has completed in the running world scene.
    static bool IsUnlock();

    static constexpr const char* kPlacement = "unlock_Port";
    static constexpr const char* kChannel = "port_unlock";

    // Opens the area: flag, look, the area's venues, the saved time cleared, marker props and
    // building messages.
    void Unlock() override;

    // So far only the sea-burial waiting list, which the coffins join on arrival.
    std::vector<engine::Ref<Actor>> actors;
    void ApplyIntoPort(Actor& corpse) { actors.emplace_back(corpse); }

  protected:
    const char* AreaName() const override { return "Port"; }
    std::string UnlockKey() const override;
    std::string UnlockTimeKey() const override;
    timed_area::WidgetBinding Binding() override;
    std::string MoneyChannel() const override { return kChannel; }
    std::string DiamondChannel() const override { return kChannel; }
    void ReportOpen() override;
};
