#pragma once

#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/transform.hpp"
#include "venues/disposal/timed_area.hpp"

// The port of the sea burials (world 3): an area that opens on a countdown like the crematorium
// area, under the global keys "port_unlock" and "port_unlock_time". So far only its unlock, its
// place among the venues of a world scene and the price one visitor pays along the sea-burial
// route as its building model last set it.
class WhiteCar;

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

    // ---- the sea-burial rite ----

    // One entry path per salute seat, by seat index; its children lead from the entrance to it.
    std::vector<engine::Ref<engine::Transform>> seatInPath;
    // The shuttle that takes families away; while it is closed they walk to their cars.
    engine::Ref<WhiteCar> whiteCar;
    // The coffins waiting for a seat, the head first; kept in memory only.
    std::vector<engine::Ref<Actor>> actors;

    template <class V>
    void Fields(V& v) {
        SceneBuildBase::Fields(v);
        v("seatInPath", seatInPath);
        v("whiteCar", whiteCar);
    }
    void Start() override;
    void OnDestroy() override;

    // Queues a coffin the morgue's procession brought.
    void ApplyIntoPort(Actor& corpse) { actors.emplace_back(corpse); }
    // The one-second step: the queue head walks to a salute seat, at most one a second.
    void IntoPort();
    // The waypoints of seat `index`'s entry path; empty (and logged) when there is none.
    std::vector<engine::Vector3> GetActorInPath(int index) const;
    // Waits until the seat's running rite is over, then steps up to the seat and starts its own.
    engine::Routine SeaBurialLineUp(int seat, engine::Ref<Actor> corpse);
    // The rite at the seat: ship, coffin, mourning, payment, sailing under fire, release.
    engine::Routine SeaBurial(int seat, engine::Ref<Actor> corpse);
    // The family leader and its family leave: by the shuttle when it is open, else to their car.
    void ActorLeave(Actor& leader);

    static void RegisterType();

  protected:
    const char* AreaName() const override { return "Port"; }
    std::string UnlockKey() const override;
    std::string UnlockTimeKey() const override;
    timed_area::WidgetBinding Binding() override;
    std::string MoneyChannel() const override { return kChannel; }
    std::string DiamondChannel() const override { return kChannel; }
    void ReportOpen() override;
    MissionConditionType UnlockMission() const override {
        return MissionConditionType::UnlockSeaBurial;
    }
};
