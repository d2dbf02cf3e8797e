#pragma once

#include "actors/electric_vehicle.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/object.hpp"

// The first cemetery. So far only its place among the venues of a world scene, its share of one
// visitor's price as its building model last set it, and its bus line.
class Cemetery : public engine::Cloneable<Cemetery, SceneBuildBase> {
  public:
    int cemeteryCharge = 0;
    engine::Ref<ElectricVehicle> electricVehicle;

    int GetCemeteryCharge() const { return cemeteryCharge; }
};
