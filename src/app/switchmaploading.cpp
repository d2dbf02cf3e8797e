/*
 * Runs the loading screen between world scenes as a small state machine. SwitchMap checks the
 * request, fills in the card and texts, starts a held-back load and sets up the first bar fill.
 * Update then advances the bar, the activation countdown and the tips by the frame time. The
 * stages are linked by isfinish, which the first fill sets and the start of the second fill
 * clears, and by activationDelay_, whose end releases the scene.
 */
#include "app/switchmaploading.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/loading_screens.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/engine.hpp"
#include "engine/screen.hpp"
#include "engine/time.hpp"
#include "framework/g.hpp"
#include "framework/log.hpp"
#include "framework/resources_load_manager.hpp"

namespace {

constexpr float kHoldFill = 0.9f;
// The threshold sits just below the hold so that float rounding can't leave the switch waiting
// forever.
constexpr float kHeldLoadProgress = 0.89f;  // a held load stops at 0.9

struct WorldCard {
    const char* scene;
    const char* sprite;
    // A pointer to member, so the name key is read from the configuration loaded at the time of
    // the switch.
    std::string LoadingConfig::*nameText;
};

constexpr WorldCard kWorldCards[] = {
    {"PlayScene", "UI/world_card_1", &LoadingConfig::LoadingWorld_1NameText},
    {"PlayScene_2", "UI/world_card_2", &LoadingConfig::LoadingWorld_2NameText},
    {"PlayScene_3", "UI/world_card_3", &LoadingConfig::LoadingWorld_3NameText},
};

}  // namespace

void Switchmaploading::Awake() {
    loading_screens::EnsureStoredWorldData("Switchmaploading");
}

void Switchmaploading::Start() {
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::kNeverSleep);
}

void Switchmaploading::SwitchMap(const std::string& sceneName) {
    if (Switching()) {
        Log::Warn("Switchmaploading::SwitchMap: a switch runs already; \"" + sceneName +
                  "\" is ignored");
        return;
    }
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    // Checked before the panel or the bar is touched, so an unknown name leaves the screen as it
    // was.
    if (!scenes.HasScene(sceneName)) {
        Log::Warn("Switchmaploading::SwitchMap: no scene \"" + sceneName +
                  "\"; the switch is skipped");
        return;
    }
    // The times and text keys come from the configuration; without it the scene is loaded
    // directly, with no panel and no held load.
    if (!G::dc.gd) {
        Log::Warn("Switchmaploading::SwitchMap: no configuration; \"" + sceneName +
                  "\" is loaded at once");
        scenes.LoadScene(sceneName);
        return;
    }
    const LoadingConfig& config = G::dc.gd->loadingConfig;
    if (engine::Image* bar = progress.get()) bar->set_fillAmount(0);
    ShowRandomTip();
    const auto card = std::find_if(std::begin(kWorldCards), std::end(kWorldCards),
                                   [&](const WorldCard& c) { return sceneName == c.scene; });
    // A scene outside the table still loads, but the card keeps its previous picture and name.
    if (card != std::end(kWorldCards)) {
        const engine::Sprite sprite = ResourcesLoadManager::Instance().GetSprite(card->sprite);
        if (!sprite)
            Log::Warn(std::string("Switchmaploading: no sprite ") + card->sprite +
                      " in the asset registry");
        else if (engine::Image* icon = worldicon.get())
            icon->sprite = sprite.name;
        SetText(worldname.get(), config.*(card->nameText));
    }
    const UITextData& keys = G::dc.Ltext.uITextData;
    SetText(ChangToTheWorldText.get(), keys.Switchmaploading_ChangToTheWorldText);
    SetText(BottomText.get(), keys.Switchmaploading_BottomText);

    mintime = config.MinLoadtime;
    if (engine::GameObject* panel = loading.get()) panel->SetActive(true);
    isrefresh = true;
    timer = 0;
    isfinish = false;
    activationDelay_ = -1;

    asyncOperation = scenes.LoadSceneAsync(sceneName);
    // Set right after the start, so the load can't activate before the bar has run its course.
    asyncOperation->allowSceneActivation = false;

    fillFrom_ = 0;
    fillTo_ = kHoldFill;
    fillSeconds_ = mintime;
    fillElapsed_ = 0;
    firstFill_ = true;
}

// With a minimum time of 2 s, the bar reaches 0.45 after 1 s and 0.9 after 2 s. If the load is at
// its hold by then, the second fill and the countdown both take 2 s more, and the scene is
// released after about 4 s.
void Switchmaploading::Update() {
    const float dt = engine::Time::deltaTime();
    if (fillSeconds_ >= 0) {
        fillElapsed_ += dt;
        // A duration of 0 counts as complete at once, which avoids a division by zero.
        const float t = fillSeconds_ > 0 ? std::min(fillElapsed_ / fillSeconds_, 1.0f) : 1.0f;
        if (engine::Image* bar = progress.get())
            bar->set_fillAmount(fillFrom_ + (fillTo_ - fillFrom_) * t);
        if (t >= 1) {
            fillSeconds_ = -1;
            // The exchange lets just the first fill set isfinish; otherwise the end of the second
            // fill would start another one.
            if (std::exchange(firstFill_, false)) isfinish = true;
        }
    }
    if (activationDelay_ >= 0) {
        activationDelay_ -= dt;
        if (activationDelay_ <= 0 && asyncOperation) {
            activationDelay_ = -1;
            asyncOperation->allowSceneActivation = true;
        }
    }
    if (isfinish && asyncOperation && asyncOperation->progress() >= kHeldLoadProgress) {
        const float minLoad = G::dc.gd ? G::dc.gd->loadingConfig.MinLoadtime : mintime;
        // Starts from the bar's present fill so it doesn't jump; without a bar the hold value
        // stands in.
        fillFrom_ = progress ? progress->fillAmount() : kHoldFill;
        fillTo_ = 1;
        fillSeconds_ = minLoad;
        fillElapsed_ = 0;
        activationDelay_ = minLoad;
        // Cleared so that this block runs once per switch and doesn't restart the countdown each
        // frame.
        isfinish = false;
    }
    if (isrefresh) {
        timer += dt;
        const float refresh = G::dc.gd ? G::dc.gd->loadingConfig.RefreshTime : 0;
        if (timer > refresh) {
            timer = 0;
            ShowRandomTip();
        }
    }
}

void Switchmaploading::ShowRandomTip() {
    const std::string tip = loading_screens::RandomTip();
    // An empty tip leaves the previous text on the label.
    if (engine::Text* label = TipText.get(); label && !tip.empty()) label->set_text(tip);
}

void Switchmaploading::SetText(engine::Text* label, const std::string& key) const {
    if (label) label->set_text(LanguageManager::Instance().GetNewLanguage(key));
}
