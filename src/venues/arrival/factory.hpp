#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"

class Actor;

// The customer spawner of a world scene. So far only its place in the scene registry, the list
// of live actors it ticks each frame and each fixed step, the bouquets it hands out and copies of
// the barrow template.
class Factory : public engine::Cloneable<Factory> {
  public:
    std::vector<engine::Ref<Actor>> actorList;  // every actor appends itself at creation
    bool IsSpeedUp = false;                     // the walk-speed boost runs
    std::vector<engine::Ref<engine::GameObject>> flowerPrefabs;
    engine::Ref<engine::GameObject> barrow;  // template of the morgue doctor's barrow

    // A new copy of a bouquet drawn uniformly from `flowerPrefabs`; nothing when there is none.
    engine::GameObject* GetFlower();

    // Ticks the existing, active actors; the fixed step also drops destroyed ones.
    void Update() override;
    void FixedUpdate() override;
    // A new copy of the barrow template; nothing, with a log line, without a template.
    engine::GameObject* GetBarrow();
};
