#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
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

}  // namespace

bool Crematorium::IsUnlock() {
    GameSceneManager* scene = WorldScene();
    if (!scene || !scene->crematorium) return false;
    const int world = engine::FindObjectOfType<GameManager>()->m_iWorldID;
    return engine::PreferenceStore::Current().GetInt(PrefKeys::CrematoriumUnlock(world)) == 1;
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
