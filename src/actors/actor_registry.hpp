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
    bool IsSpeedUp = false;                     // the walk-speed boost runs
};
