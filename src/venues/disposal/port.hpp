#pragma once

#include <vector>

#include "actors/actor.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/object.hpp"

// The port of the sea burials. So far only its place among the venues of a world scene, the price
// one visitor pays along the sea-burial route as its building model last set it, whether the area
// is open, and its set-up, which only counts its calls.
class Port : public engine::Cloneable<Port, SceneBuildBase> {
  public:
    int routeCharge = 0;

    int Charge() override { return routeCharge; }
    // True once the area's unlock has completed in the running world scene.
    static bool IsUnlock();

    int initCount = 0;

    void Init() { ++initCount; }

    // So far only the id of the area's unlock row and the share of customers sent here when every
    // venue is full: the row's ratio at the world's star count (0 without a row).
    int sceneModuleUnlockId = 2;
    float GetActorIntoRatio() const;

    // So far only the sea-burial waiting list, which the coffins join on arrival.
    std::vector<engine::Ref<Actor>> actors;
    void ApplyIntoPort(Actor& corpse) { actors.emplace_back(corpse); }
};
