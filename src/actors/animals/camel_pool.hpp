#pragma once

#include <memory>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/transform.hpp"
#include "framework/game_object_pool.hpp"

// Walks camels from the first authored mark to the second, turns them towards the third and
// walks them there, on four staggered schedules.
class CamelPool : public engine::Component {
  public:
    engine::Ref<engine::GameObject> camel;                       // the template
    std::vector<engine::Ref<engine::Transform>> targetposition;  // the three marks
    std::unique_ptr<GameObjectPool> camelPool;

    template <class V>
    void Fields(V& v) {
        v("camel", camel);
        v("targetposition", targetposition);
    }

    void Awake() override;
    void Start() override;

    static void RegisterType();

  private:
    void Walk();
};
