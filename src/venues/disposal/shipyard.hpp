#pragma once

#include "buildings/scene_build_base.hpp"
#include "engine/math.hpp"

// The shipyard of the sea-burial ships. So far only its place among the venues of a world scene and
// its set-up, which only counts its calls.
class Shipyard : public engine::Cloneable<Shipyard, SceneBuildBase> {
  public:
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
};
