#pragma once

#include <vector>

#include "actors/actor.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/object.hpp"

// The farewell rooms. So far only its place among the venues of a world scene and its set-up, which
// only counts its calls.
class Memorial : public engine::Cloneable<Memorial, SceneBuildBase> {
  public:
    int initCount = 0;

    void Init() { ++initCount; }

    // So far only records the coffins handed over for cremation.
    std::vector<engine::Ref<Actor>> crematoriumArrivals;
    void IntoCrematorium(Actor& corpse) { crematoriumArrivals.emplace_back(&corpse); }
};
