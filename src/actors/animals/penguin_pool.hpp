#pragma once

#include <memory>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "framework/game_object_pool.hpp"

// Walks penguins in a straight line across the far ground, on four staggered schedules.
class PenguinPool : public engine::Component {
  public:
    engine::Ref<engine::GameObject> penguin;  // the template
    std::unique_ptr<GameObjectPool> penguinPool;

    template <class V>
    void Fields(V& v) {
        v("penguin", penguin);
    }

    void Awake() override;
    void Start() override;

    static void RegisterType();

  private:
    void Walk();
};
