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

std::vector<Actor*> Factory::GetVisitors(int fristindex, int count) {
    return MakeFamilyVisitors(variant, &variantCame, fristindex, count);
}

std::vector<Actor*> Factory::GetVipVisitors(int fristindex, int count) {
    return MakeFamilyVisitors(variantVip, nullptr, fristindex, count);
}

std::vector<Actor*> Factory::MakeFamilyVisitors(
    const std::vector<engine::Ref<engine::GameObject>>& models, const std::vector<bool>* seen,
    int fristindex, int count) {
    const int modelCount = static_cast<int>(models.size());
    if (count <= 0) return {};
    if (modelCount < count) {
        engine::LogWarning("Factory: " + std::to_string(modelCount) +
                           " visitor models for a family of " + std::to_string(count));
        return {};
    }
    const engine::GameObject* original = visitorAcort.get();
    if (!original) {
        engine::LogWarning("Factory '" + gameObject().name() + "': no visitor template");
        return {};
    }
    std::vector<int> picks;
    for (int draw = 0; draw < 100 && static_cast<int>(picks.size()) < count; ++draw) {
        const int pick = engine::Random::Current().Range(0, modelCount);
        const bool wasSeen = !seen || (static_cast<std::size_t>(pick) < seen->size() &&
                                       (*seen)[static_cast<std::size_t>(pick)]);
        if (pick != fristindex && wasSeen &&
            std::find(picks.begin(), picks.end(), pick) == picks.end())
            picks.push_back(pick);
    }
    picks.resize(static_cast<std::size_t>(count), 0);
    std::vector<Actor*> made;
    for (int pick : picks) {
        engine::GameObject& object = engine::Instantiate(*original);
        object.transform().set_position(visitorCreatePoint);
        Actor* actor = object.GetComponent<Actor>();
        if (!actor) {
            engine::LogWarning("Factory: the visitor template '" + original->name() +
                               "' has no Actor");
            engine::Destroy(&object);
            continue;
        }
        if (const engine::GameObject* model = models[static_cast<std::size_t>(pick)].get())
            actor->SetCharacterModel(engine::Instantiate(*model).transform(), false);
        made.push_back(actor);
    }
    return made;
}
