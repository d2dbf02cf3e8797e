/*
 * Lends out copies of a template and takes them back for reuse. Each Get call goes through Reuse,
 * which falls back to MakeCopy when no idle object is left, while the Add calls go straight to
 * MakeCopy. The lists hold references that turn empty when an object is destroyed, so a stored
 * entry has to be checked before use.
 */
#include "framework/game_object_pool.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "framework/log.hpp"

engine::GameObject* GameObjectPool::GetGameObject() {
    return Reuse(nullptr);
}

engine::GameObject* GameObjectPool::GetGameObject(engine::Transform& parent) {
    return Reuse(&parent);
}

engine::GameObject* GameObjectPool::AddGameObject() {
    return MakeCopy(nullptr);
}

engine::GameObject* GameObjectPool::AddGameObject(engine::Transform& parent) {
    return MakeCopy(&parent);
}

engine::GameObject* GameObjectPool::Reuse(engine::Transform* parent) {
    // Idle objects destroyed meanwhile (with their scene, say) are dropped on the way.
    while (!deathPool.empty()) {
        engine::Ref<engine::GameObject> first = deathPool.front();
        // Returned objects join at the back, so the one idle longest is reused first.
        deathPool.erase(deathPool.begin());
        if (engine::GameObject* obj = first.get()) {
            livePool.push_back(first);
            obj->SetActive(true);
            return obj;
        }
    }
    return MakeCopy(parent);
}

engine::GameObject* GameObjectPool::MakeCopy(engine::Transform* parent) {
    engine::GameObject* original = template_.get();
    if (!original) {
        Log::Error("GameObjectPool::AddGameObject-> template is Null");
        return nullptr;
    }
    engine::GameObject& copy = engine::Instantiate(*original, parent);
    // Activated here so that the result does not depend on the template's own active state.
    copy.SetActive(true);
    livePool.emplace_back(&copy);
    return &copy;
}

void GameObjectPool::RemoveGameObject(engine::GameObject& obj) {
    if (std::find(deathPool.begin(), deathPool.end(), &obj) != deathPool.end()) {
        Log::Warn("GameObjectPool::RemoveGameObject-> " + obj.name() + " is already in the pool");
        return;
    }
    deathPool.emplace_back(&obj);
    // An object missing from the live list, for example after Clean, still becomes idle and can be
    // handed out later.
    if (auto live = std::find(livePool.begin(), livePool.end(), &obj); live != livePool.end())
        livePool.erase(live);
    // Comes last, so code that runs on the deactivation finds both lists already updated.
    obj.SetActive(false);
}

void GameObjectPool::Clean() {
    livePool.clear();
    deathPool.clear();
}
