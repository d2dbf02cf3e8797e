#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"

class Actor;
class ElectricVehicle;

// A stop of the cemetery's bus line beside one cemetery row. Customers back from a burial queue
// here, first come first served, until the line sends a bus for them.
class BusStation : public engine::Cloneable<BusStation> {
  public:
    // The line this stop belongs to: the nearest one among the stop's parents. Each scene's stops
    // find their own line.
    engine::Ref<ElectricVehicle> electricVehicle;
    int cemeteryUnitId = 0;                  // the cemetery row the stop serves
    std::vector<engine::Ref<Actor>> actors;  // waiting, first come first served
    int index = 0;                           // 1-based place on the line
    float waitTime = 0;  // seconds counted while customers wait, reset when a bus takes one
    engine::Ref<engine::Transform> gotoBusStationPath;  // its children: the walk from the row

    template <class V>
    void Fields(V& v) {
        v("cemeteryUnitId", cemeteryUnitId);
        v("gotoBusStationPath", gotoBusStationPath);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    void Awake() override;

    // The customer waits here and the line is asked for a bus.
    void ActorArrivalBusStation(Actor& actor);
    // Removes and returns the first waiting customer still in the scene; nothing when none waits.
    Actor* ActorByBus();
    // The walk from the row to the stop: the points of gotoBusStationPath (the stop itself without
    // one), the last one a unit to the stop's left.
    std::vector<engine::Vector3> GetGotoBusStationPath() const;

    static void RegisterType();
};
