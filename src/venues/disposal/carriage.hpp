#pragma once

#include "buildings/scene_build_base.hpp"
#include "engine/math.hpp"

// The carriage that brings coffins to the port. So far only its place among the venues of a world
// scene and its set-up, which only counts its calls.
class Carriage : public engine::Cloneable<Carriage, SceneBuildBase> {
  public:
    int initCount = 0;

    void Init() { ++initCount; }

    // ---- set by the building model; so far only recorded ----
    int carCount = 0, charge = 0;

    void AddCar(bool /*init*/) { ++carCount; }
    void SetCharge(int value) { charge = value; }
    bool TryGetUpgradeFxPosition(int /*dataid*/, engine::Vector3& position) const {
        position = {};
        return upgradeFxShown;
    }
    bool upgradeFxShown = false;
};
