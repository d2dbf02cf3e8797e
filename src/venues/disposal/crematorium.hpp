#pragma once

#include "buildings/scene_build_base.hpp"

// Where an area that opens on a countdown stands.
enum class UnlockState { Lock = 0, Unlocking = 1, Unlock = 2 };

// The crematorium area. So far only its place among the venues of a world scene, the price one
// visitor pays along the crematorium route as its building model last set it, whether the area
// is open, its unlock state and its set-up, which only counts its calls.
class Crematorium : public engine::Cloneable<Crematorium, SceneBuildBase> {
  public:
    int routeCharge = 0;

    int Charge() override { return routeCharge; }
    // True once the area's unlock has completed in the running world scene.
    static bool IsUnlock();

    UnlockState crematoriumState = UnlockState::Lock;
    int initCount = 0;

    // So far only the id of the area's unlock row and the share of customers sent here when every
    // venue is full: the row's ratio at the world's star count (0 without a row).
    int sceneModuleUnlockId = 1;
    float GetActorIntoCrematoriumRatio() const;

    void Init() { ++initCount; }
};
