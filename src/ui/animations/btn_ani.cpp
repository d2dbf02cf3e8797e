/*
 * Plays a short scale bounce when the button is clicked. Start finds the button and subscribes
 * OnClick, OnDestroy takes that subscription back by its stored id, and isOnBtn blocks a new
 * bounce until the sequence's last callback clears it.
 */
#include "ui/animations/btn_ani.hpp"

#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "engine/tween/tweens.hpp"

namespace {
constexpr float kPressedScale = 0.9f;
}

void BtnAni::Start() {
    BTN = GetComponent<engine::Button>();
    if (!BTN) return;
    engine::Ref<BtnAni> self(this);
    clickListener_ = BTN->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void BtnAni::OnDestroy() {
    // Only its own listener: the button's other listeners belong to the game.
    if (BTN) BTN->onClick.RemoveListener(clickListener_);
}

// A click during a bounce is ignored, since two sequences would write the same scale. Down and up
// take 0.08 seconds each, so the block lasts about 0.16 seconds.
void BtnAni::OnClick() {
    if (!BTN || !BTN->IsInteractable() || isOnBtn) return;
    isOnBtn = true;
    engine::Ref<BtnAni> self(this);
    engine::tweens::NewSequence()
        .Append(engine::tweens::Scale(transform(), kPressedScale, time)
                    .SetEase(engine::EaseType::Linear))
        .Append(engine::tweens::Scale(transform(), 1, time).SetEase(engine::EaseType::Linear))
        .AppendCallback([self] {
            if (self) self->isOnBtn = false;
        })
        .SetTarget(&transform());
}

// Goes down to the pressed scale and stays there until Reduce is called; neither of them looks at
// isOnBtn.
void BtnAni::Amplify() {
    engine::tweens::Scale(transform(), kPressedScale, time).SetEase(engine::EaseType::Linear);
}

void BtnAni::Reduce() {
    engine::tweens::Scale(transform(), 1, time).SetEase(engine::EaseType::Linear);
}

void BtnAni::RegisterType() {
    engine::ComponentRegistry::Register<BtnAni>("BtnAni");
}
