/*
 * Drives a fill bar with two coroutines: Fill moves the image and the spark frame by frame, while
 * Flash raises a material float and drops it after a pause. ShowAnimation stops what runs before
 * it starts both, so two fills never write to the image at once.
 */
#include "ui/widgets/progress_animation.hpp"

#include <string>

#include "engine/math.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "framework/log.hpp"
#include "framework/type_name.hpp"

namespace {
constexpr float kFxLinger = 0.1f;  // the spark stays this long after the fill
constexpr float kFlashSeconds = 0.2f;
}  // namespace

void ProgressAnimation::RegisterType() {
    engine::ComponentRegistry::Register<ProgressAnimation>("ProgressAnimation");
}

void ProgressAnimation::Awake() {
    progressImg = GetComponent<engine::Image>();
    if (!progressImg) Log::Error(TypeName<ProgressAnimation>() + "不存在进度图片Image!!");
}

void ProgressAnimation::ShowAnimation(float endValue, float duration) {
    engine::Image* image = progressImg.get();
    if (!image) return;
    if (!gameObject().activeInHierarchy()) {
        image->set_fillAmount(endValue);
        return;
    }
    // This also cuts a flash begun by ShakeFlow. The float is not left at 1, because the new Flash
    // sets it back to 0 at its end.
    StopAllCoroutines();
    StartCoroutine(Fill(endValue, duration));
    StartCoroutine(Flash());
}

void ProgressAnimation::ShakeFlow() {
    StartCoroutine(Flash());
}

void ProgressAnimation::HideFx() {
    if (engine::GameObject* fx = progressFx.get()) fx->SetActive(false);
}

engine::Routine ProgressAnimation::Fill(float endValue, float duration) {
    float timer = 0;
    // Starting from the present fill lets a slide that replaces another go on without a jump.
    const float start = progressImg ? progressImg->fillAmount() : 0;
    PlaceFx(start);
    if (engine::GameObject* fx = progressFx.get()) fx->SetActive(true);
    while (timer < duration) {
        timer += engine::Time::deltaTime();
        // The last frame can overshoot `duration`, hence the clamp. From 0.2 to 0.8 over 2
        // seconds, the fill at 0.5 seconds is 0.2 + 0.25 * 0.6 = 0.35.
        const float fill = start + engine::mathf::Clamp01(timer / duration) * (endValue - start);
        if (engine::Image* image = progressImg.get()) image->set_fillAmount(fill);
        PlaceFx(fill);
        co_await engine::NextFrame{};
    }
    // A duration of zero or less skips the loop, and with it the division, so the end value is set
    // here.
    if (engine::Image* image = progressImg.get()) image->set_fillAmount(endValue);
    co_await engine::WaitForSeconds{kFxLinger};
    HideFx();
}

engine::Routine ProgressAnimation::Flash() {
    uiFlow.SetFloat(kFlashProperty, 1);
    co_await engine::WaitForSeconds{kFlashSeconds};
    uiFlow.SetFloat(kFlashProperty, 0);
}

void ProgressAnimation::PlaceFx(float fill) {
    engine::GameObject* fx = progressFx.get();
    const engine::Transform* left = progressLeftPoint.get();
    const engine::Transform* right = progressRightPoint.get();
    if (!fx || !left || !right) return;
    const engine::Vector3 from = left->position();
    fx->transform().set_position(from + (right->position() - from) * engine::mathf::Clamp01(fill));
}
