// The HUD's star bar: the world's progress points between two star levels, the stars won, the
// level-up when the bar is full, and the flash and pulse when a star flight lands.
#include <algorithm>
#include <string>

#include "data/data_center.hpp"
#include "data/progress_records.hpp"
#include "engine/game_object.hpp"
#include "engine/particle_system.hpp"
#include "engine/preference_store.hpp"
#include "engine/random.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/audio_manager.hpp"
#include "framework/effect_manager.hpp"
#include "framework/g.hpp"
#include "framework/game_event_key.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_star.hpp"
#include "game/world.hpp"
#include "progression/director_manager.hpp"
#include "rewards/collection_track.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/play_ui.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/hand_book.hpp"

namespace {

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

constexpr const char* kStarImagesPath = "StarProgress/bg/star";
constexpr const char* kFillPath = "StarProgress/bg/progressbg/progress";
constexpr const char* kFillFlash = "UIFx_FillFlash";
// Counted from the latest landing, because MoveFX starts the wait again each time.
constexpr float kFillFlashSeconds = 0.5f;

}  // namespace

// Sets the range the bar fills across at the given number of stars: from the row before to the row
// itself, or from 0 at level 0. With rows of 100 and 250, level 1 gives 100 to 250. Levels above 4
// return silently, and a missing table or row returns with a warning; either way the former range
// stays in force.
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

// Collects the star images in child order. Children without an Image are skipped, so an index into
// the list counts images, not children. The list is emptied first, which lets a repeated call
// rebuild it without duplicates; a fill image that is already set is kept.
void PlayUI::FindStarBar() {
    engine::Transform* parent = transform().Find(kStarImagesPath);
    StarParent = parent;
    stars.clear();
    if (parent) {
        for (int i = 0; i < parent->childCount(); ++i)
            if (auto* image = parent->GetChild(i)->gameObject().GetComponent<engine::Image>())
                stars.emplace_back(image);
    } else {
        Log::Warn(std::string("PlayUI: no star images at ") + kStarImagesPath);
    }
    if (stars.size() != static_cast<std::size_t>(kStarImages))
        Log::Warn("PlayUI: " + std::to_string(stars.size()) + " star images, " +
                  std::to_string(kStarImages) + " expected");
    if (!Star_progress)
        if (engine::Transform* fill = transform().Find(kFillPath))
            Star_progress = fill->gameObject().GetComponent<engine::Image>();
}

// Lights the first stars and darkens the rest: at 2, indexes 0 and 1 get star_on and the others
// star_off. An image that is gone is passed over without shifting its neighbours.
void PlayUI::StarUILoad(int nowlevel) {
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (engine::Image* star = stars[i].get())
            star->sprite = static_cast<int>(i) < nowlevel ? star_on.name : star_off.name;
}

// Turns the wallet's points into a fill, so loadStarData has to have set the range first. With a
// range of 100 to 250 and 175 scaled points the fill is 75 / 150 = 0.5. Without a world the points
// count as 0.
void PlayUI::UpdateStarFillamount() {
    const World* game = World::Current();
    const float now = (game ? game->wallet().points() : 0.0f) * Kstar;
    const float span = static_cast<float>(maxrangeline - minrangeline);
    // A range without width is full once the points reach it.
    const float fill = span > 0 ? (now - static_cast<float>(minrangeline)) / span
                                : (now >= static_cast<float>(maxrangeline) ? 1.0f : 0.0f);
    // The clamp makes a full bar exactly 1.0 however far the points have run past the range, and
    // AllMapProgress compares with that exact value.
    starFill = std::clamp(fill, 0.0f, 1.0f);
    if (engine::Image* bar = Star_progress.get()) bar->set_fillAmount(starFill);
}

void PlayUI::AllMapProgress(int world) {
    if (!Star_progress)
        if (engine::Transform* fill = transform().Find(kFillPath))
            Star_progress = fill->gameObject().GetComponent<engine::Image>();
    UpdateStarFillamount();
    if (starFill != 1.0f) return;
    // The last star leaves the bar full: later redraws add nothing and stay silent.
    if (!upgradeStar(world)) return;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Star();
}

void PlayUI::UpgradeStar() {
    upgradeStar(WorldContext::CurrentWorld());
}

// Adds at most one star and tells whether it did. Points that pass two ranges at once need two
// redraws: the first adds a star and loads the next range, the second finds the bar full again.
// The result is false once every star is stored or StarNotfull has been cleared.
bool PlayUI::upgradeStar(int world) {
    const int reached = StoredStar(world);
    if (reached >= kStarImages || !StarNotfull) return false;
    const int star = reached + 1;
    const int current = WorldContext::CurrentWorld();
    GameGAEvent::Event(current, "Star:" + std::to_string(star));
    if (star == kStarImages)
        GameGAEvent::Event("world_" + std::to_string(current) + ":level_complete");
    LogicNodeMgr::Instance().SendEvent(GameEventKey::SceneStarUpdate);
    // Star numbers start at 1 and the image list at 0, so the third star lights index 2.
    const int lit = star - 1;
    // The effect is handed the lit sprite; without an effect the image is switched over directly.
    if (StarUIAni* effect = StarEffect.get();
        effect && lit < static_cast<int>(stars.size()) && stars[static_cast<std::size_t>(lit)])
        effect->FXShow(stars[static_cast<std::size_t>(lit)]->transform(), stars, lit, star_on);
    else if (lit < static_cast<int>(stars.size()) && stars[static_cast<std::size_t>(lit)])
        stars[static_cast<std::size_t>(lit)]->sprite = star_on.name;
    loadStarData(star);
    SceneSpeedData::SetScene_level(world, star);
    if (World::Current())
        if (Factory* spawner = FindVenue(&GameSceneManager::factory)) {
            spawner->LoadNowDataSpawnTime();
            spawner->UpdateSpecialEvebCarCount(star);
        }
    if (ResourcePackPanel* pack = resourcePackPanel.get()) pack->Init();
    if (HandBook* book = HandBook::Current())
        book->TestConditions("Star", collection::StarsOfAllWorlds());
    DirectorManager::Instance().UpdataAllDirectorState();
    // Below the last star the bar stands empty until the next UpdateStarFillamount measures the
    // points against the new range.
    if (star != kStarImages) {
        starFill = 0;
        if (engine::Image* bar = Star_progress.get()) bar->set_fillAmount(0);
        return true;
    }
    StarNotfull = false;
    // The flag is kept in the preferences, so the completion log of a world is not repeated in a
    // later session.
    if (Prefs().GetInt(PrefKeys::LevelComplete(current), 0) == 0) {
        Prefs().SetInt(PrefKeys::LevelComplete(current), 1);
        GameGAEvent::GALogComplete(current);
    }
    return true;
}

void PlayUI::MoveFX() {
    ++starMoveFx;
    if (engine::Transform* marker = move.get()) {
        // The marker sits at the edge of the fill: a fill of 0.25 puts it a quarter of the way
        // from start to end.
        if (start && end)
            marker->set_position(start->position() + (end->position() - start->position()) *
                                                         std::clamp(starFill, 0.0f, 1.0f));
        if (engine::Transform* flash = marker->Find(kFillFlash)) {
            flash->gameObject().SetActive(true);
            if (auto* particles = flash->gameObject().GetComponent<engine::ParticleSystem>()) {
                // Stop before Play restarts a burst that an earlier landing left running.
                particles->Stop();
                particles->Play();
            }
        }
    }
    // An earlier wait would switch the new flash off too soon. Landings at 0 s and 0.3 s hide it
    // at 0.8 s, not at 0.5 s.
    if (engine::Tween* pending = hideMoveFx_.get()) pending->Kill();
    engine::Ref<PlayUI> self(this);
    engine::Sequence& wait = engine::tweens::NewSequence();
    wait.AppendInterval(kFillFlashSeconds).AppendCallback([self] {
        if (self) self->HideMoveFx();
    });
    wait.SetTarget(this);
    hideMoveFx_ = &wait;
    AllStarAni();
}

void PlayUI::HideMoveFx() {
    if (engine::Transform* marker = move.get())
        if (engine::Transform* flash = marker->Find(kFillFlash))
            flash->gameObject().SetActive(false);
}

void PlayUI::AllStarAni() {
    // A landing during a pulse starts no second one, so two scalings never fight over the same
    // transform. One pulse lasts 0.1 s up and 0.05 s down.
    if (isAllStarAni) return;
    engine::GameObject* bar = starProgressButton.get();
    if (!bar || bar->transform().childCount() == 0) return;
    // Raised only after the checks above: with no bar there would be no tween to lower it again.
    isAllStarAni = true;
    engine::Transform& pulsing = *bar->transform().GetChild(0);
    engine::Ref<PlayUI> self(this);
    engine::Ref<engine::Transform> target(&pulsing);
    engine::tweens::Scale(pulsing, 1.15f, 0.1f)
        .SetEase(engine::EaseType::OutCirc)
        .OnComplete([self, target] {
            if (!target) {
                // The way back cannot run without its target, so the flag is lowered here; left
                // up, it would block later pulses.
                if (self) self->isAllStarAni = false;
                return;
            }
            engine::tweens::Scale(*target, 1, 0.05f)
                .SetEase(engine::EaseType::Linear)
                .OnComplete([self] {
                    if (self) self->isAllStarAni = false;
                });
        });
}

void PlayUI::TestFlyStar(int id) {
    ++starFlights;
    EffectManager::Instance().StarFillShow();
    // This local count hides the member list of the same name for the rest of the method.
    const int stars = engine::Random::Current().Range(2, 6);
    // An id without a start position still flies, from the origin, after a warning.
    engine::Vector3 from = engine::Vector3::Zero();
    if (id >= 0 && static_cast<std::size_t>(id) < starpos.size() &&
        starpos[static_cast<std::size_t>(id)])
        from = starpos[static_cast<std::size_t>(id)]->position();
    else
        Log::Warn("PlayUI::TestFlyStar-> no star start " + std::to_string(id));
    if (flyCoins) flyCoins(stars, stars, from, "Star", "GM", true);
}

// Plays the effect on the first star without a level-up: no star is stored and no range is loaded
// here.
void PlayUI::StarEffectTest() {
    if (StarUIAni* effect = StarEffect.get(); effect && !stars.empty() && stars[0])
        effect->FXShow(stars[0]->transform(), stars, 0, star_on);
}
