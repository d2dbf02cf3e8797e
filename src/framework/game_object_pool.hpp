#pragma once

#include <vector>

#include "engine/game_object.hpp"
#include "engine/object.hpp"

// An owner-held pool of copies of one template, with a live list and an idle list and no cap.
class GameObjectPool {
  public:
    explicit GameObjectPool(engine::GameObject* poolTemplate) : template_(poolTemplate) {}

    // The first idle object, moved to the live list and activated; a new copy (at the scene root,
    // or under `parent`) when none is idle. A reused object keeps its current parent. Nothing when
    // a copy is needed and the template is gone.
    engine::GameObject* GetGameObject();
    engine::GameObject* GetGameObject(engine::Transform& parent);
    // A new active copy of the template in the live list.
    engine::GameObject* AddGameObject();
    engine::GameObject* AddGameObject(engine::Transform& parent);
    // Moves the object to the idle list and deactivates it. An object that is already idle is
    // left alone (with a log line), so it is never handed out twice.
    void RemoveGameObject(engine::GameObject& obj);
    // Forgets both lists without destroying the objects.
    void Clean();

    std::size_t LiveCount() const { return livePool.size(); }
    std::size_t IdleCount() const { return deathPool.size(); }

  private:
    engine::GameObject* Reuse(engine::Transform* parent);
    engine::GameObject* MakeCopy(engine::Transform* parent);

    engine::Ref<engine::GameObject> template_;
    std::vector<engine::Ref<engine::GameObject>> livePool;
    std::vector<engine::Ref<engine::GameObject>> deathPool;
};
