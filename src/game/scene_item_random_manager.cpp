/*
 * Steps the pickup rules: Start sets up each rule with this object's transform, and Update ticks
 * them once the start flag is set. PickupTaken hands a taken spot back to the rule with the
 * matching id.
 */
#include "game/scene_item_random_manager.hpp"

#include <string>

#include "engine/scene_loader.hpp"
#include "framework/log.hpp"

void SceneItemRandomManager::RegisterType() {
    engine::ComponentRegistry::Register<SceneItemRandomManager>("SceneItemRandomManager");
}

void SceneItemRandomManager::Start() {
    for (RandomMsg& rule : randomMsgs)
        rule.IninValue(transform());
}

void SceneItemRandomManager::Update() {
    if (!isStartGrowAdsItems) return;
    for (RandomMsg& rule : randomMsgs)
        rule.OnUpdate();
}

void SceneItemRandomManager::PickupTaken(int configId, engine::Transform& point) {
    if (RandomMsg* rule = Rule(configId)) {
        rule->Taken(point);
        return;
    }
    Log::Warn("SceneItemRandomManager: no rule " + std::to_string(configId) +
              " for a taken pickup");
}

// The pointer leads into randomMsgs, so adding or removing rules can invalidate it; with duplicate
// ids the first rule wins.
RandomMsg* SceneItemRandomManager::Rule(int configId) {
    for (RandomMsg& rule : randomMsgs)
        if (rule.configId == configId) return &rule;
    return nullptr;
}
