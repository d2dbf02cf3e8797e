#pragma once

#include "buildings/scene_build_base.hpp"

// The port of the sea burials. So far only its place among the venues of a world scene, the price
// one visitor pays along the sea-burial route as its building model last set it, and whether the
// area is open.
class Port : public engine::Cloneable<Port, SceneBuildBase> {
  public:
    int routeCharge = 0;

    int Charge() override { return routeCharge; }
    // True once the area's unlock has completed in the running world scene.
    static bool IsUnlock();
};
