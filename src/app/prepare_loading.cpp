/*
 * Drives the loading bar and the hand-over to the world scene as a chain of tweens and a
 * coroutine. ShowLoading fills the bar to 0.9, and its completion starts LoadWorldWhenAllowed,
 * which polls isload; EarlyEndLoading swaps the running fill for a short one that ends in the same
 * coroutine. The bar moves through SetFill, so fill_ and the image stay in step and a new tween
 * starts from the current fill. The object outlives the scene change, which lets CloseLoading
 * finish the bar inside the world.
 */
#include "app/prepare_loading.hpp"
#include "game/world_context.hpp"

#include <string>

#include "app/loading_screens.hpp"
#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/scenes.hpp"

void Prepareloading::RegisterType() {
    engine::ComponentRegistry::Register<Prepareloading>("Prepareloading");
}

void Prepareloading::Awake() {
    loading_screens::EnsureStoredWorldData("Prepareloading");
    engine::Engine::Current().scenes().DontDestroyOnLoad(gameObject());
}

void Prepareloading::Start() {
    SetFill(0);
    const std::string tip = loading_screens::RandomTip();
    if (engine::Text* label = TipText.get(); label && !tip.empty()) label->set_text(tip);
    if (engine::Text* caption = Loading.get())
        caption->set_text(LanguageManager::Instance().GetNewLanguage(
            DataCenter::Instance().Ltext.uITextData.Prepareloading_Loading));
    if (engine::GameObject* back = Back.get()) back->SetActive(false);
}

void Prepareloading::SetFill(float value) {
    fill_ = value;
    if (engine::Image* bar = progress.get()) bar->set_fillAmount(value);
}

engine::Tween& Prepareloading::MoveFill(float to, float seconds) {
    engine::Tween& move = engine::tweens::To(
        [this] { return fill_; }, [this](const float& value) { SetFill(value); }, to, seconds);
    move.SetTarget(this);
    return move;
}

void Prepareloading::ShowLoading() {
    if (IsLoading) return;
    IsLoading = true;
    const DataCenter& data = DataCenter::Instance();
    // With an A/B group and a configured minimum of 4 the fill takes 4 s; without a group it takes
    // 10 s.
    const float minLoad = data.gd ? data.gd->loadingConfig.MinLoadtime : kFillSeconds;
    engine::Tween& move = MoveFill(kWaitingFill, FillSeconds(AbTest::IsAbTest(), minLoad));
    move.OnComplete([this] {
        ProgressTween = nullptr;
        StartCoroutine(LoadWorldWhenAllowed());
    });
    ProgressTween = &move;
}

void Prepareloading::EarlyEndLoading() {
    engine::Tween* running = ProgressTween.get();
    // Once the fill has completed or been cut short, ProgressTween is null, so a late or second
    // call cannot start the load coroutine again.
    if (!running || !running->IsPlaying()) return;
    running->Kill();
    ProgressTween = nullptr;
    MoveFill(kWaitingFill, kEarlyEndSeconds).OnComplete([this] {
        StartCoroutine(LoadWorldWhenAllowed());
    });
}

engine::Routine Prepareloading::LoadWorldWhenAllowed() {
    float waited = 0;
    while (isload && waited < kMaxLoadWaitSeconds) {
        co_await engine::NextFrame{};
        // Unscaled time keeps the limit running whatever the game's time scale is.
        waited += engine::Time::unscaledDeltaTime();
    }
    if (isload) {
        engine::LogWarning("Prepareloading: the load flag was not cleared within " +
                           std::to_string(kMaxLoadWaitSeconds) + " s; loading the world anyway");
    }
    engine::Engine::Current().scenes().LoadScene(Scenes::GetSceneName(WorldContext::StoredWorld()));
}

void Prepareloading::CloseLoading() {
    closing_ = true;
    engine::Time::set_timeScale(0);
    // The time scale is 0 by now, so without SetIgnoreTimeScale the bar would stand still and the
    // screen would never be destroyed.
    MoveFill(1, kCloseSeconds)
        .SetEase(engine::EaseType::Linear)
        .SetIgnoreTimeScale()
        .OnComplete([this] { engine::Destroy(&gameObject()); });
}

void Prepareloading::OnDestroy() {
    // However the screen goes while it closes, the world does not stay stopped.
    if (closing_) engine::Time::set_timeScale(1);
}
