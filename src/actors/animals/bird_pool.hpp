#pragma once

#include <memory>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/transform.hpp"
#include "framework/game_object_pool.hpp"

// Perches six birds at start and sends birds flying over the scene on two schedules.
class BirdPool : public engine::Component {
  public:
    engine::Ref<engine::GameObject> bird;              // the template
    std::vector<engine::Ref<engine::Transform>> path;  // the perches
    std::unique_ptr<GameObjectPool> birdPool;

    template <class V>
    void Fields(V& v) {
        v("bird", bird);
        v("path", path);
    }

    void Awake() override;
    void Start() override;

    static void RegisterType();

  private:
    void PerchBird();
    void FlyOver();
};
