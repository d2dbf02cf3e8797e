#pragma once

#include "buildings/scene_build_base.hpp"

// The second cemetery. So far only its place among the venues of a world scene, the price one
// visitor pays along the second cemetery as its building model last set it, whether the area is
// open, and its set-up, which only counts its calls.
class SubsidiaryCemetery : public engine::Cloneable<SubsidiaryCemetery, SceneBuildBase> {
  public:
    int routeCharge = 0;

    int Charge() override { return routeCharge; }
    // True once the area's unlock has completed in the running world scene.
    static bool IsUnlock();

    int initCount = 0;

    void Init() { ++initCount; }
};
