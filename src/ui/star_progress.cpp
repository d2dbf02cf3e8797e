// The HUD's star bar: the world's progress points between two star levels, and the level-up when
// the bar is full.
#include <algorithm>
#include <string>

#include "data/data_center.hpp"
#include "data/progress_records.hpp"
#include "engine/preference_store.hpp"
#include "framework/audio_manager.hpp"
#include "framework/g.hpp"
#include "framework/game_event_key.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_star.hpp"
#include "game/world.hpp"
#include "progression/director_manager.hpp"
#include "progression/hand_book_ctrl.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/play_ui.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/scene_venue.hpp"

namespace {

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

}  // namespace

void PlayUI::loadStarData(int level) {
    if (level > 4) return;
    const GameData* data = G::dc.gd.get();
    if (!data || level < 0 ||
        static_cast<std::size_t>(level) >= data->starLevelRelationConfig.size()) {
        Log::Warn("PlayUI::loadStarData-> no star row " + std::to_string(level) +
                  "; the star bar keeps its range");
        return;
    }
    const auto& rows = data->starLevelRelationConfig;
    minrangeline = level > 0 ? rows[static_cast<std::size_t>(level - 1)].LevelUpgradeRange : 0;
    maxrangeline = rows[static_cast<std::size_t>(level)].LevelUpgradeRange;
}

void PlayUI::UpdateStarFillamount() {
    const World* game = World::Current();
    const float now = (game ? game->wallet().points() : 0.0f) * Kstar;
    const float span = static_cast<float>(maxrangeline - minrangeline);
    // A range without width is full once the points reach it.
    const float fill = span > 0 ? (now - static_cast<float>(minrangeline)) / span
                                : (now >= static_cast<float>(maxrangeline) ? 1.0f : 0.0f);
    starFill = std::clamp(fill, 0.0f, 1.0f);
}

void PlayUI::AllMapProgress(int world) {
    UpdateStarFillamount();
    if (starFill != 1.0f) return;
    upgradeStar(world);
    if (AudioManager* audio = AudioManager::instance.get()) audio->Star();
}

void PlayUI::upgradeStar(int world) {
    const int reached = StoredStar(world);
    if (reached >= kStarImages || !StarNotfull) return;
    const int star = reached + 1;
    const int current = WorldContext::CurrentWorld();
    GameGAEvent::Event(current, "Star:" + std::to_string(star));
    if (star == kStarImages)
        GameGAEvent::Event("world_" + std::to_string(current) + ":level_complete");
    LogicNodeMgr::Instance().SendEvent(GameEventKey::SceneStarUpdate);
    loadStarData(star);
    SceneSpeedData::SetScene_level(world, star);
    if (World::Current())
        if (Factory* spawner = FindVenue(&GameSceneManager::factory)) {
            spawner->LoadNowDataSpawnTime();
            spawner->UpdateSpecialEvebCarCount(star);
        }
    HandBookCtrl::Instance().TestConditions("Star", StoredStar(1) + StoredStar(2));
    DirectorManager::Instance().UpdataAllDirectorState();
    if (star != kStarImages) {
        starFill = 0;
        return;
    }
    StarNotfull = false;
    if (Prefs().GetInt(PrefKeys::LevelComplete(current), 0) == 0) {
        Prefs().SetInt(PrefKeys::LevelComplete(current), 1);
        GameGAEvent::GALogComplete(current);
    }
}
