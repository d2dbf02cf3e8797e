#pragma once

#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/singleton_mono.hpp"
#include "game/loading_screen.hpp"

// The loading screen of the start scene: shows a random tip and its caption, fills its bar while
// the SDK starts, loads the stored world's scene once the SDK clears `isload`, and closes itself
// when the world's controller exists.
class Prepareloading : public SingletonMono<Prepareloading>, public LoadingScreen {
  public:
    // The fill up to 0.9: 10 s, or the configured minimum when the player has an A/B group.
    static constexpr float kFillSeconds = 10.0f;
    static constexpr float kEarlyEndSeconds = 0.3f;
    static constexpr float kCloseSeconds = 1.0f;
    static constexpr float kWaitingFill = 0.9f;
    // How long the screen waits on `isload` before it loads the world anyway (beyond the SDK's
    // own 10 s time-out).
    static constexpr float kMaxLoadWaitSeconds = 15.0f;

    static float FillSeconds(bool hasAbGroup, float minLoadSeconds) {
        return hasAbGroup ? minLoadSeconds : kFillSeconds;
    }

    static void RegisterType();
    template <class V>
    void Fields(V& v) {
        v("progress", progress);
        v("TipText", TipText);
        v("Loading", Loading);
        v("Back", Back);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Starts the fill, once per screen.
    void ShowLoading() override;
    // The A/B answer: a running fill ends within kEarlyEndSeconds.
    void EarlyEndLoading() override;
    void AllowWorldLoad() override { isload = false; }
    // The world's controller exists: the world stands still while the bar fills up, then the
    // screen goes (and the world's time runs again, also when the screen goes sooner).
    void CloseLoading();

    float Fill() const { return fill_; }

    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Text> TipText;
    engine::Ref<engine::Text> Loading;
    engine::Ref<engine::GameObject> Back;  // hidden at the start when the screen has one
    bool isload = true;  // while true the world scene waits; cleared when the SDK answers
    bool IsLoading = false;
    engine::Ref<engine::Tween> ProgressTween;

  private:
    engine::Tween& MoveFill(float to, float seconds);
    void SetFill(float value);
    engine::Routine LoadWorldWhenAllowed();

    float fill_ = 0;
    bool closing_ = false;
};
