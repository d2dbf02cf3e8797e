#include <cstddef>
#include <string>
#include <vector>

#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/g.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_manager.hpp"
#include "game/game_scene_manager.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace {

// The registry of the running world scene, when there is a game controller and a registry.
GameSceneManager* WorldScene() {
    if (!engine::FindObjectOfType<GameManager>()) return nullptr;
    return engine::FindObjectOfType<GameSceneManager>();
}

// Entry "ratio" of the unlock row `rowId` at the world's star count; 0, with a log line naming the
// area, when the world's tables hold no such row or entry.
float IntoRatio(int rowId, const char* area) {
    const GameData* gd = G::dc.gd.get();
    const GameManager* game = engine::FindObjectOfType<GameManager>();
    if (!gd || !game) return 0;
    const auto row = gd->sceneModuleUnlockDatasDict.find(rowId);
    if (row == gd->sceneModuleUnlockDatasDict.end()) {
        Log::Error(std::string(area) + ": no unlock row " + std::to_string(rowId));
        return 0;
    }
    const int stars =
        engine::PreferenceStore::Current().GetInt(PrefKeys::SceneStar(game->m_iWorldID));
    const std::vector<float>& ratio = row->second.ratio;
    if (stars < 0 || static_cast<std::size_t>(stars) >= ratio.size()) {
        Log::Error(std::string(area) + ": unlock row " + std::to_string(rowId) +
                   " has no ratio for " + std::to_string(stars) + " stars");
        return 0;
    }
    return ratio[static_cast<std::size_t>(stars)];
}

}  // namespace

bool Crematorium::IsUnlock() {
    GameSceneManager* scene = WorldScene();
    if (!scene || !scene->crematorium) return false;
    const int world = engine::FindObjectOfType<GameManager>()->m_iWorldID;
    return engine::PreferenceStore::Current().GetInt(PrefKeys::CrematoriumUnlock(world)) == 1;
}

void SubsidiaryCemetery::RegisterType() {
    engine::ComponentRegistry::Register<SubsidiaryCemetery>("SubsidiaryCemetery");
}

bool SubsidiaryCemetery::IsUnlock() {
    GameSceneManager* scene = WorldScene();
    return scene && scene->subsidiaryCemetery &&
           engine::PreferenceStore::Current().GetInt(PrefKeys::SubsidiaryCemeteryUnlock) == 1;
}

bool Port::IsUnlock() {
    GameSceneManager* scene = WorldScene();
    return scene && scene->port &&
           engine::PreferenceStore::Current().GetInt(PrefKeys::PortUnlock) == 1;
}

float Crematorium::GetActorIntoCrematoriumRatio() const {
    return IntoRatio(sceneModuleUnlockId, "Crematorium");
}

float SubsidiaryCemetery::GetActorIntoCrematoriumRatio() const {
    return IntoRatio(sceneModuleUnlockId, "SubsidiaryCemetery");
}

float Port::GetActorIntoRatio() const {
    return IntoRatio(sceneModuleUnlockId, "Port");
}
