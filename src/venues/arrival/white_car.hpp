#pragma once

#include <vector>

#include "actors/actor.hpp"
#include "buildings/scene_build_base.hpp"

// The shuttle-car venue of the crematorium area. So far only its place among the venues of a world
// scene, its set-up, which only counts its calls, whether the venue is closed in this scene and
// the ride requests it was sent.
class WhiteCar : public engine::Cloneable<WhiteCar, SceneBuildBase> {
  public:
    int initCount = 0;
    bool IsLock = false;  // closed in this scene: no vehicle unlocks and nobody rides

    void Init() { ++initCount; }

    // ---- set by the building model; so far only recorded ----
    int carCount = 0, whiteCarCharge = 0;

    void InitWhiteCar(int count) { carCount += count; }

    // ---- the ride request of the columbarium; so far only recorded ----
    std::vector<engine::Ref<Actor>> driveRequests;

    void ApplyDriveCar(Actor& leader) { driveRequests.emplace_back(&leader); }
};
