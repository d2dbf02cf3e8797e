#pragma once

#include <vector>

#include "engine/object.hpp"

class Actor;

// The live actors of a world scene, in the order they woke. The scene's spawner owns the registry
// and ticks them; every actor joins it when it wakes, sped up while the walk-speed boost runs.
class ActorRegistry {
  public:
    virtual ~ActorRegistry() = default;

    std::vector<engine::Ref<Actor>> actorList;  // every actor appends itself
    // The actors a give-way stopped, each once, in the order they stopped: only they have
    // anything to do at a fixed step. An actor joins as it stops and leaves once it walks on.
    std::vector<engine::Ref<Actor>> stoppedList;
    bool IsSpeedUp = false;  // the walk-speed boost runs
};
