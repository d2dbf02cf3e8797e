// The HUD's small animations: floating gain texts, the press and attention tweens of buttons, and
// the opening and closing of ad-offer windows.
#include <string>

#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/audio_manager.hpp"
#include "framework/haptics.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "game/panel_haviour_handler.hpp"
#include "ui/animations/profit_ani.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"

namespace {

// Plays the HUD's short tweens and the sounds and haptics that go with them. Gain texts come from
// a pool that is built on first use and hands its objects out again, so each showing resets what
// the last one left. An ad window opens and closes by scaling the second child of its panel, and
// its controls stop taking taps from the start of a close until the next opening. Work that runs
// after a tween goes through engine references and checks them first, since the panel or its
// buttons may have ended meanwhile.
constexpr float kPressStep = 0.1f;
constexpr float kWindowSeconds = 0.2f;
constexpr const char* kNoDeclineSpriteTag = "nobtnx";

using engine::EaseType;
using engine::tweens::LocalRotate;
using engine::tweens::Scale;

// Four turns about z of 0.1 s each, to `angle`, 0, `angle` and 0 degrees.
void Wiggle(engine::Transform& target, float angle) {
    engine::tweens::NewSequence()
        .Append(LocalRotate(target, {0, 0, angle}, kPressStep).SetEase(EaseType::Linear))
        .Append(LocalRotate(target, {0, 0, 0}, kPressStep).SetEase(EaseType::Linear))
        .Append(LocalRotate(target, {0, 0, angle}, kPressStep).SetEase(EaseType::Linear))
        .Append(LocalRotate(target, {0, 0, 0}, kPressStep).SetEase(EaseType::Linear))
        .SetTarget(&target);
}

// Whether the controls of an ad window take taps: not while it scales out, so that a tap then
// neither watches a second ad nor closes the window twice.
void SetWindowTaps(engine::Transform& window, bool taps) {
    engine::GameObject& object = window.gameObject();
    auto* group = object.GetComponent<engine::CanvasGroup>();
    // The group is added the first time a window needs it and found again on later calls, so a
    // prefab without one works too.
    if (!group) group = &object.AddComponent<engine::CanvasGroup>();
    group->interactable = taps;
}

void PlaySound(void (AudioManager::*sound)()) {
    // The sound is passed as a member pointer and called on the shared manager; with no manager
    // the animation goes on silently.
    if (AudioManager* audio = AudioManager::instance.get()) (audio->*sound)();
}

}  // namespace

void PlayUI::showFloatnumber(engine::Transform* parent, engine::Color colour, int num,
                             const std::string& type) {
    // The pool needs the prefab, so it is built on the first call that finds one. Until then the
    // method returns without showing anything.
    if (!addCoinTextPool && Perfabprofitani)
        addCoinTextPool = std::make_unique<GameObjectPool>(Perfabprofitani.get());
    if (!parent || !addCoinTextPool) return;
    engine::GameObject* floating = addCoinTextPool->GetGameObject(*parent);
    if (!floating) return;
    // A reused text may have floated under the other currency's anchor.
    floating->transform().SetParent(parent, false);
    // A pooled object keeps the scale and position its last flight ended with; both are reset so
    // that the text starts at its new parent's origin.
    floating->transform().set_localScale(engine::Vector3::One());
    floating->transform().set_localPosition(engine::Vector3::Zero());
    ProfitAni* ani = floating->GetComponent<ProfitAni>();
    if (!ani) {
        Log::Warn("PlayUI: the floating gain text has no ProfitAni");
        return;
    }
    // The label is looked up in the first child once; a reused object already has it.
    if (!ani->text && floating->transform().childCount() > 0)
        ani->text = floating->transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
    if (engine::Text* text = ani->text.get()) {
        // The sign comes from the type alone: 50 reads "+50" for "add" and "-50" for any other
        // type.
        text->set_text((type == "add" ? "+" : "-") + std::to_string(num));
        text->set_color(colour);
    }
    ani->Anishow();
}

// The scale argument is the button's resting size, not a factor on its present one: 1.5 dips to
// 1.2 and returns to 1.5, in 0.2 seconds altogether.
void PlayUI::BTNPerform(engine::Transform& btn, float scale) {
    // A player who has never stored a haptics setting counts as having it on.
    if (engine::PreferenceStore::Current().GetInt(PrefKeys::Haptics, 1) == 1) Haptics::Feedback(0);
    engine::tweens::NewSequence()
        .Append(Scale(btn, 0.8f * scale, kPressStep).SetEase(EaseType::Linear))
        .Append(Scale(btn, scale, kPressStep).SetEase(EaseType::Linear))
        .SetTarget(&btn);
}

void PlayUI::NewSPerform(engine::Transform& btn) {
    Wiggle(btn, -10);
}

void PlayUI::NewCustomerPerform() {
    // The flag makes this a single run each time it is set. It is cleared and the run counted
    // before the button is looked up, so a missing button uses up the run as well.
    if (!onceNewGuestani) return;
    onceNewGuestani = false;
    ++newCustomerPerforms;
    if (engine::Button* button = newGuest.get()) Wiggle(button->transform(), 10);
}

void PlayUI::ADSUIaniTrue(engine::Transform& panel, engine::Button& adGainBtn,
                          engine::Button& noGainBtn) {
    PlaySound(&AudioManager::Show_UI);
    panel.gameObject().SetActive(false);
    // Read once here and copied into the callbacks, so the whole animation treats the decline
    // button by the tag it had at the start.
    const bool keepsSprite = noGainBtn.gameObject().CompareTag(kNoDeclineSpriteTag);
    auto* declineImage = noGainBtn.gameObject().GetComponent<engine::Image>();
    if (keepsSprite)
        noGainBtn.transform().set_localScale(engine::Vector3::One());
    else if (declineImage)
        declineImage->sprite = AdsBtnOFF.name;
    // Child 1 is the window that scales. A panel with fewer than two children has none and is left
    // inactive.
    engine::Transform* window = panel.childCount() > 1 ? panel.GetChild(1) : nullptr;
    if (!window) {
        Log::Warn("PlayUI::ADSUIaniTrue-> \"" + panel.gameObject().name() + "\" has no window");
        return;
    }
    window->set_localScale(engine::Vector3::Zero());
    // Undoes the block that closing puts on the same window; without it a reopened window would
    // ignore taps.
    SetWindowTaps(*window, true);
    engine::Ref<PlayUI> self(this);
    engine::Ref<engine::Transform> shown(&panel);
    engine::Ref<engine::Button> watch(&adGainBtn), decline(&noGainBtn);
    Scale(*window, 1, kWindowSeconds).SetEase(EaseType::Linear).OnComplete([=] {
        if (!shown) return;
        engine::Transform* above = shown->parent();
        if (auto* handler =
                above ? above->gameObject().GetComponentInParent<PanelHaviourHandler>() : nullptr)
            PanelStatus::ShowPanelQueue(*handler, nullptr);
        if (!shown) return;  // showing the panel may have ended it
        shown->gameObject().SetActive(true);
        // The panel is already active here, so losing a button costs just the pulse: the watch
        // button grows to 1.2 and back, then the decline button scales to 1.
        if (!watch || !decline) return;
        engine::tweens::NewSequence()
            .Append(Scale(watch->transform(), 1.2f, kWindowSeconds).SetEase(EaseType::Linear))
            .Append(Scale(watch->transform(), 1, kWindowSeconds).SetEase(EaseType::Linear))
            .Append(Scale(decline->transform(), 1, kWindowSeconds).SetEase(EaseType::Linear))
            .AppendCallback([=] {
                if (!self || !decline || keepsSprite) return;
                if (auto* image = decline->gameObject().GetComponent<engine::Image>())
                    image->sprite = self->AdsBtnOFF.name;
            })
            .SetTarget(&shown->gameObject());
    });
}

void PlayUI::ADSUIaniFalse(engine::Transform& panel) {
    PlaySound(&AudioManager::Close_UI);
    engine::Transform* window = panel.childCount() > 1 ? panel.GetChild(1) : nullptr;
    // With nothing to scale, the panel is closed at once rather than left open.
    if (!window) {
        panel.gameObject().SetActive(false);
        return;
    }
    SetWindowTaps(*window, false);
    engine::Ref<engine::GameObject> shown(&panel.gameObject());
    // The panel stays active until the window has shrunk to 0, as deactivating it first would hide
    // the animation.
    Scale(*window, 0, kWindowSeconds).SetEase(EaseType::Linear).OnComplete([shown] {
        if (shown) shown->SetActive(false);
    });
}
