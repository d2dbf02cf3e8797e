#pragma once

#include <memory>
#include <vector>

#include "actors/actor.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"

// The dock of the shipyard: per slot whether it is open, whether it holds a ship and that ship.
// So far only the shape the salute stand's dispatch reads.
struct ShipSeat {
    static inline bool isInterchange = false;  // the dock queue is shifting
    static inline float makeTime = 0;
    std::vector<bool> unlock, use;
    std::vector<engine::Ref<Actor>> shipActor;
};

// The shipyard of the sea-burial ships. So far only its place among the venues of a world scene and
// its set-up, which only counts its calls.
class Shipyard : public engine::Cloneable<Shipyard, SceneBuildBase> {
  public:
    Shipyard() = default;
    // A copy starts without a dock record of its own.
    Shipyard(const Shipyard& other)
        : Cloneable(other),
          initCount(other.initCount),
          shipCount(other.shipCount),
          makeTime(other.makeTime),
          upgradeFxShown(other.upgradeFxShown) {}

    int initCount = 0;

    void Init() { ++initCount; }

    // ---- set by the building model; so far only recorded ----
    int shipCount = 0;  // dock slots opened, the start's included
    float makeTime = 0;

    void InitShipyard(float time, int count) {
        makeTime = time;
        shipCount = count;
    }
    void AddShipSeat(bool /*init*/) { ++shipCount; }
    void SetShipMakeTime(float time) { makeTime = time; }
    bool TryGetUpgradeFxPosition(int /*dataid*/, engine::Vector3& position) const {
        position = {};
        return upgradeFxShown;
    }
    bool upgradeFxShown = false;

    // So far only the dock record; null until the shipyard is set up.
    std::unique_ptr<ShipSeat> shipSeats;
};
