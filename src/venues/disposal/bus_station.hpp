#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"

class Actor;
class ElectricVehicle;

// A stop of the cemetery's bus line beside one cemetery row. Customers back from a burial queue
// here until the line sends a bus for them.
class BusStation : public engine::Cloneable<BusStation> {
  public:
    // The line this stop belongs to, set with `index` by the line's own set-up.
    engine::Ref<ElectricVehicle> electricVehicle;
    int cemeteryUnitId = 0;                             // the cemetery row the stop serves
    int index = 0;                                      // 1-based place on the line
    engine::Ref<engine::Transform> gotoBusStationPath;  // its children: the walk from the row

    template <class V>
    void Fields(V& v) {
        v("cemeteryUnitId", cemeteryUnitId);
        v("gotoBusStationPath", gotoBusStationPath);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    // The customer waits here in the line's queue for a bus.
    void ActorArrivalBusStation(Actor& actor);
    // The walk from the row to the stop: the points of gotoBusStationPath (the stop itself without
    // one), the last one a unit to the stop's left.
    std::vector<engine::Vector3> GetGotoBusStationPath() const;

    static void RegisterType();
};
