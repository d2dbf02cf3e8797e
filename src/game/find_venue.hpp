#pragma once

#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "game/game_scene_manager.hpp"

// The venue a world scene's registry holds in `member`; without a registry (or with that entry
// empty) the first such venue in the loaded scenes; nothing when there is none. The venue's class
// must be complete where this is called.
template <class T>
T* FindVenue(engine::Ref<T> GameSceneManager::*member) {
    GameSceneManager* registry = GameSceneManager::InstanceNull()
                                     ? engine::FindObjectOfType<GameSceneManager>()
                                     : &GameSceneManager::Instance();
    if (registry)
        if (T* venue = (registry->*member).get()) return venue;
    return engine::FindObjectOfType<T>();
}
