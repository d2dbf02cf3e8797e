#pragma once

#include "buildings/scene_build_base.hpp"

// The cemetery bus line. So far only its place among the venues of a world scene and the fare of
// one ride, as the cemetery's building model last set it.
class ElectricVehicle : public engine::Cloneable<ElectricVehicle, SceneBuildBase> {
  public:
    int profit = 0;

    int GetEleccticCharge() const { return profit; }
};
