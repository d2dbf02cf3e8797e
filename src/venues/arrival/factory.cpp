#include "venues/arrival/factory.hpp"

#include <algorithm>

#include "actors/actor.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"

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

engine::GameObject* Factory::GetBarrow() {
    const engine::GameObject* original = barrow.get();
    if (!original) {
        engine::LogWarning("Factory '" + gameObject().name() + "': no barrow template");
        return nullptr;
    }
    return &engine::Instantiate(*original);
}
