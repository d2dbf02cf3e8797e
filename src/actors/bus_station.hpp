#pragma once

#include <vector>

#include "actors/actor.hpp"
#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"

// The bus stop of one cemetery row. So far only the row it serves, the families that reached it
// and no way to it.
class BusStation : public engine::Cloneable<BusStation> {
  public:
    int cemeteryUnitId = 0;
    std::vector<engine::Ref<Actor>> waiting;

    void ActorArrivalBusStation(Actor& actor) { waiting.emplace_back(actor); }
    std::vector<engine::Vector3> GetGotoBusStationPath() const { return {}; }
};
