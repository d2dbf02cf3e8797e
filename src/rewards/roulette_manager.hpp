#pragma once

#include "engine/component.hpp"
#include "engine/engine.hpp"

// The roulette of a world scene. So far only the refresh of its cost buttons, counted, and the
// flag of the opened feature.
class RouletteManager : public engine::Cloneable<RouletteManager> {
  public:
    int planeUpdates = 0;
    bool OpenUI = false;  // the roulette feature is open

    void UnlockThisUI() { OpenUI = true; }

    // The roulette of the loaded scenes; nothing when the scene has none.
    static RouletteManager* Instance() { return engine::FindObjectOfType<RouletteManager>(); }
    void UpdatePlane() { ++planeUpdates; }
};
