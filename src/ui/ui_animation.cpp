/*
 * Plays a keyframe curve onto one property of its object: each frame the curve's value at the
 * elapsed time becomes a blend factor between the initial and target values, and Write puts the
 * result on the chosen property. Enabling the component, or a call to one of the show methods,
 * starts a forward play. The inverted play walks the same curve from its last key back to zero and
 * then deactivates the object. The plays are coroutines that read the fields as they go, so a
 * change to the targets shows in a play already running.
 */
#include "ui/ui_animation.hpp"

#include <algorithm>
#include <utility>

#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "engine/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/log.hpp"

namespace {

// The end of a show play that ends only with its object.
constexpr float kEndless = 9999;

engine::CurveWrapMode WrapModeOf(UIAnimation::AnimationMoveType type) {
    switch (type) {
        case UIAnimation::AnimationMoveType::PingPong:
            return engine::CurveWrapMode::PingPong;
        case UIAnimation::AnimationMoveType::Loop:
            return engine::CurveWrapMode::Loop;
        default:
            return engine::CurveWrapMode::Once;
    }
}

}  // namespace

// An unknown move type must be replaced, because the show play treats whatever is not Clamp as
// endless. An unknown property may stay, since the switch in Write then matches no case.
void UIAnimation::OnAfterRead() {
    const int move = static_cast<int>(animationMoveType);
    if (move < 0 || move > static_cast<int>(AnimationMoveType::Loop)) {
        Log::Warn("UIAnimation: move type " + std::to_string(move) + " is none; it plays once");
        animationMoveType = AnimationMoveType::Clamp;
    }
    const int type = static_cast<int>(animationType);
    if (type < 0 || type > static_cast<int>(AnimationType::Alpha))
        Log::Warn("UIAnimation: animated property " + std::to_string(type) +
                  " is none; it animates nothing");
}

void UIAnimation::Awake() {
    localInitialV3 = transform().localPosition();
}

void UIAnimation::OnEnable() {
    if (!enable) return;
    // The wrap mode is stored in the curve itself, so a curve handed over later by
    // SetAnimationCurve keeps its own until the next enable.
    animationCurveShow.set_wrapMode(WrapModeOf(animationMoveType));
    ShowUIAnimaition();
}

void UIAnimation::ShowUIAnimaition() {
    StartCoroutine(ShowUIAnimationFromCurve());
}

void UIAnimation::ShowAnimation(float waitTime) {
    if (!gameObject().activeSelf()) return;
    if (waitTime > 0)
        StartCoroutine(ShowAfter(waitTime));
    else
        ShowUIAnimaition();
}

void UIAnimation::InvertedUIAnimation() {
    StartCoroutine(InvertedUIAnimationFromCurve());
}

void UIAnimation::HideUI() {
    StartCoroutine(HideUIAnimationFromCurve());
}

// The play goes through ShowAnimation, so an inactive object takes the curve without starting it.
// The longer overload starts its coroutine without that check.
void UIAnimation::SetAnimationCurve(engine::KeyframeCurve curve, bool play) {
    animationCurveShow = std::move(curve);
    if (play) ShowAnimation(0);
}

void UIAnimation::SetAnimationCurve(engine::KeyframeCurve curve, AnimationType type,
                                    engine::Vector3 initial, engine::Vector3 target, bool play,
                                    float delaySeconds) {
    animationCurveShow = std::move(curve);
    animationType = type;
    initialV3 = initial;
    targetV3 = target;
    if (!play) return;
    if (delaySeconds > 0)
        StartCoroutine(ShowAfter(delaySeconds));
    else
        ShowUIAnimaition();
}

// With an initial value of 2 and a target of 10, a factor of 1.25 gives 12, -0.5 gives -6, and -3
// is held at -1 and gives -10.
engine::Vector3 UIAnimation::Blend(float c) const {
    // Above 1 the blend goes on past the target; below 0 it is the negated blend at |c|, |c| at
    // most 1.
    if (c < 0) return -engine::Vector3::LerpUnclamped(initialV3, targetV3, std::min(-c, 1.0f));
    return engine::Vector3::LerpUnclamped(initialV3, targetV3, c);
}

void UIAnimation::WriteAlpha(float c) {
    engine::Image* image = GetComponent<engine::Image>();
    if (!image) return;
    engine::Color color = image->color();
    // Unlike Blend, the factor is held between 0 and 1 here, so a curve that overshoots rests at
    // the initial or target alpha.
    color.a = initialAlpha + (targetAlpha - initialAlpha) * engine::mathf::Clamp01(c);
    image->set_color(color);
}

// The reverse play offsets the world position by the initial value and turns the world angles
// rather than the local ones.
void UIAnimation::Write(float c, bool reverse) {
    engine::Transform& t = transform();
    const engine::Vector3 v = Blend(c);
    switch (animationType) {
        case AnimationType::AnchoredPosition:
            if (auto* rect = GetComponent<engine::RectTransform>())
                rect->set_anchoredPosition({v.x, v.y});
            break;
        case AnimationType::Position:
            t.set_position(reverse ? v + initialV3 : v);
            break;
        case AnimationType::LocalPositon:
            t.set_localPosition(v);
            break;
        case AnimationType::LocalScale:
            t.set_localScale(v);
            break;
        case AnimationType::LocalRotation:
            if (reverse)
                t.set_eulerAngles(v);
            else
                t.set_localEulerAngles(v);
            break;
        case AnimationType::Alpha:
            WriteAlpha(c);
            break;
    }
}

// Called once per play, ahead of the loop, so a missing part is logged once and not on each frame;
// Write then skips it silently.
void UIAnimation::WarnWithoutTarget() {
    if (animationType == AnimationType::Alpha && !GetComponent<engine::Image>())
        Log::Warn("UIAnimation: \"" + gameObject().name() + "\" has no image to fade");
    if (animationType == AnimationType::AnchoredPosition && !GetComponent<engine::RectTransform>())
        Log::Warn("UIAnimation: \"" + gameObject().name() + "\" has no rectangle to move");
}

engine::Routine UIAnimation::ShowUIAnimationFromCurve() {
    // This also guards the call to back() below, which needs at least one key.
    if (animationCurveShow.length() < 2) co_return;
    WarnWithoutTarget();
    const bool clamp = animationMoveType == AnimationMoveType::Clamp;
    float end = clamp ? animationCurveShow.keys().back().time : kEndless;
    float time = 0;
    while (time < end) {
        // Time advances before the first write, so the value at time 0 is not written. With a last
        // key at 0.5 and frames of 0.2 seconds the writes fall at 0.2, 0.4 and 0.6, the last one
        // past the final key.
        time += engine::Time::deltaTime();
        // Keeps the end one second ahead of the time, so the loop condition holds for looping and
        // ping-pong plays.
        if (!clamp) end = time + 1;
        Write(animationCurveShow.Evaluate(time), false);
        co_await engine::NextFrame{};
    }
}

engine::Routine UIAnimation::InvertedUIAnimationFromCurve() {
    if (animationCurveShow.length() < 2) {
        Log::Warn("时间过短");
        co_return;
    }
    if (animationMoveType != AnimationMoveType::Clamp) {
        Log::Warn("AnimationType类型不对");
        co_return;
    }
    WarnWithoutTarget();
    // From a last key at 0.5 with frames of 0.2 seconds, the writes fall at about 0.3, 0.1 and
    // -0.1. The test comes at the top of the loop, so the object is deactivated one frame after
    // the last write.
    float time = animationCurveShow.keys().back().time;
    for (;;) {
        if (!(time > 0)) {
            gameObject().SetActive(false);
            co_return;
        }
        time -= engine::Time::deltaTime();
        Write(animationCurveShow.Evaluate(time), true);
        co_await engine::NextFrame{};
    }
}

engine::Routine UIAnimation::HideUIAnimationFromCurve() {
    co_await engine::NextFrame{};
    gameObject().SetActive(false);
}

engine::Routine UIAnimation::ShowAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // The curve is checked and read only after the delay, so one set during the wait is the one
    // that plays.
    co_await ShowUIAnimationFromCurve();
}

void UIAnimation::RegisterType() {
    engine::ComponentRegistry::Register<UIAnimation>("UIAnimation");
}
