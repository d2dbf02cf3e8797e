#pragma once

#include "buildings/scene_build_base.hpp"

// Where an area that opens on a countdown stands.
enum class UnlockState { Lock = 0, Unlocking = 1, Unlock = 2 };

// The crematorium area. So far only its place among the venues of a world scene, its unlock state
// and its set-up, which only counts its calls.
class Crematorium : public engine::Cloneable<Crematorium, SceneBuildBase> {
  public:
    UnlockState crematoriumState = UnlockState::Lock;
    int initCount = 0;

    void Init() { ++initCount; }
};
