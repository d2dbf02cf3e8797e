#pragma once

#include <functional>

#include "engine/engine.hpp"

// What the framework asks of the world scene's game controller, which belongs to the game layer
// above it: the controller implements this, and the framework finds it among the scene's
// components.
class WorldController {
  public:
    virtual ~WorldController() = default;

    // Runs `action` once after `time` seconds of scaled game time; lost when the scene ends.
    virtual void DelayAction(float time, std::function<void()> action) = 0;
    // Loads the world scene that plays anew.
    virtual void ReloadLevel() = 0;

    // The active controller of the loaded scenes; nothing outside a world scene.
    static WorldController* Find() { return engine::FindObjectOfType<WorldController>(); }
};
