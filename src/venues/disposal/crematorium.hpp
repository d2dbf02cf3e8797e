#pragma once

#include "buildings/scene_build_base.hpp"

// The crematorium area. So far only its place among the venues of a world scene, the price one
// visitor pays along the crematorium route as its building model last set it, and whether the area
// is open.
class Crematorium : public engine::Cloneable<Crematorium, SceneBuildBase> {
  public:
    int routeCharge = 0;

    int Charge() override { return routeCharge; }
    // True once the area's unlock has completed in the running world scene.
    static bool IsUnlock();
};
