#include "venues/arrival/factory.hpp"

#include <algorithm>

#include "actors/actor.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"

void Factory::Update() {
    // Indexed: a callback may make actors, which appends to the list.
    for (std::size_t i = 0; i < actorList.size(); ++i) {
        Actor* actor = actorList[i].get();
        if (actor && actor->gameObject().activeInHierarchy()) actor->AcotrUpdate();
    }
}

void Factory::FixedUpdate() {
    std::erase_if(actorList, [](const engine::Ref<Actor>& a) { return !a; });
    for (std::size_t i = 0; i < actorList.size(); ++i) {
        Actor* actor = actorList[i].get();
        if (actor && actor->gameObject().activeInHierarchy()) actor->AcotrFixedUpdate();
    }
}

engine::GameObject* Factory::GetFlower() {
    if (flowerPrefabs.empty()) {
        engine::LogWarning("Factory: no bouquet in flowerPrefabs");
        return nullptr;
    }
    const int pick = engine::Random::Current().Range(0, static_cast<int>(flowerPrefabs.size()));
    engine::GameObject* prefab = flowerPrefabs[static_cast<std::size_t>(pick)].get();
    if (!prefab) {
        engine::LogWarning("Factory: bouquet " + std::to_string(pick) +
                           " of flowerPrefabs is gone");
        return nullptr;
    }
    return &engine::Instantiate(*prefab);
}

engine::GameObject* Factory::GetBarrow() {
    const engine::GameObject* original = barrow.get();
    if (!original) {
        engine::LogWarning("Factory '" + gameObject().name() + "': no barrow template");
        return nullptr;
    }
    return &engine::Instantiate(*original);
}
