/*
 * Animates one property of its object along a curve: a transform vector, an image colour or a
 * canvas group's alpha. OnEnable captures the current pose, InitValue works out the start and
 * target and writes the start, and ShowCurveAnimation starts the coroutine for the property's
 * kind. The coroutines share Pass, which advances a timer and hands each curve value to a writer.
 * StopUIAnimation ends a looping pass through the stopPlay flag, and callBack is invoked when a
 * transform pass has reached its end.
 */
#include "ui/animations/ui_curve_animation.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "engine/transform.hpp"
#include "framework/log.hpp"

namespace {

bool IsWrapMode(engine::CurveWrapMode mode) {
    return mode == engine::CurveWrapMode::Once || mode == engine::CurveWrapMode::Loop ||
           mode == engine::CurveWrapMode::PingPong;
}

}  // namespace

// An unknown mode is replaced because the curve and Pass both depend on it. An unknown property is
// only reported, since the later checks on the kind then match no branch.
void UI_Animation::OnAfterRead() {
    if (!IsWrapMode(animationMode)) {
        Log::Warn("UI_Animation: play mode " + std::to_string(static_cast<int>(animationMode)) +
                  " is none; it plays once");
        animationMode = engine::CurveWrapMode::Once;
    }
    const int type = static_cast<int>(animationType);
    if (type < 0 || type > static_cast<int>(AnimationType::GroupAlpha))
        Log::Warn("UI_Animation: animated property " + std::to_string(type) +
                  " is none; it animates nothing");
}

void UI_Animation::OnEnable() {
    const engine::Transform& t = transform();
    // The pose must be captured before InitValue, which already moves the object to its start
    // value.
    m_vLocalPostion = t.localPosition();
    m_vLocalEulerAngles = t.localEulerAngles();
    m_vLocalScale = t.localScale();
    m_vEulerAngles = t.eulerAngles();
    m_vPosition = t.position();
    // Clears a stop left from an earlier disable; otherwise a new pass would end after its first
    // write.
    stopPlay = false;
    animationCurveShow.set_wrapMode(animationMode);
    InitValue();
    if (autoPlay) ShowCurveAnimation();
}

void UI_Animation::OnDisable() {
    StopUIAnimation();
}

bool UI_Animation::IsTransformKind() const {
    switch (animationType) {
        case AnimationType::LocalPosition:
        case AnimationType::LocalEulerAngles:
        case AnimationType::LocalScale:
        case AnimationType::Position:
        case AnimationType::EulerAngles:
            return true;
        default:
            return false;
    }
}

// For an Offset the configured values are added to the captured pose: with a captured x of 100, a
// start of -50 and a target of 0 run from 50 to 100. For other value types they are used as they
// are. Colour and alpha have no offset form.
void UI_Animation::InitValue() {
    m_vStartValue = startVector3;
    m_vTargetValue = targetVector3;
    if (IsTransformKind()) {
        if (valueType == ValueType::Offset) {
            engine::Vector3 captured;
            switch (animationType) {
                case AnimationType::LocalPosition:
                    captured = m_vLocalPostion;
                    break;
                case AnimationType::LocalEulerAngles:
                    captured = m_vLocalEulerAngles;
                    break;
                case AnimationType::LocalScale:
                    captured = m_vLocalScale;
                    break;
                case AnimationType::Position:
                    captured = m_vPosition;
                    break;
                // EulerAngles is the one transform kind left at this point, because
                // IsTransformKind let only five through.
                default:
                    captured = m_vEulerAngles;
                    break;
            }
            m_vStartValue = m_vStartValue + captured;
            m_vTargetValue = m_vTargetValue + captured;
        }
        WriteVector(m_vStartValue);
    } else if (animationType == AnimationType::ImgColor) {
        m_tempImg = GetComponent<engine::Image>();
        if (m_tempImg) m_tempImg->set_color(startColor);
    } else if (animationType == AnimationType::GroupAlpha) {
        m_canvasGroup = GetComponent<engine::CanvasGroup>();
        // A canvas group is added when absent, whereas a missing image is left alone, so that kind
        // then shows nothing.
        if (!m_canvasGroup) m_canvasGroup = &gameObject().AddComponent<engine::CanvasGroup>();
        m_canvasGroup->set_alpha(startAlpha);
    }
}

void UI_Animation::ShowCurveAnimation() {
    if (IsTransformKind()) {
        StartCoroutine(CurveAnimation());
    } else if (animationType == AnimationType::ImgColor) {
        m_tempImg = GetComponent<engine::Image>();
        if (!m_tempImg) {
            Log::Error("UI Animation Error, Image NULL");
            return;
        }
        StartCoroutine(ImgColorAnimation());
    } else if (animationType == AnimationType::GroupAlpha) {
        m_canvasGroup = GetComponent<engine::CanvasGroup>();
        if (!m_canvasGroup) m_canvasGroup = &gameObject().AddComponent<engine::CanvasGroup>();
        StartCoroutine(GroupAlphaAnimation());
    }
}

// Acts on the Loop mode alone; in the other modes a running pass goes on to its own end. The flag
// is noticed by Pass at its next frame.
void UI_Animation::StopUIAnimation() {
    if (animationMode == engine::CurveWrapMode::Loop) stopPlay = true;
}

// Sets up a new vector animation and moves the object to its start, but does not play it;
// ShowCurveAnimation does that. Earlier callbacks are removed, unlike in SetCallBack, which adds
// to them. Offsets still count from the pose captured at the last enabling.
void UI_Animation::ResetVector3UIAniamtion(engine::CurveWrapMode mode, AnimationType type,
                                           engine::Vector3 startValue, engine::Vector3 targetValue,
                                           std::function<void()> action) {
    if (type == AnimationType::ImgColor || type == AnimationType::GroupAlpha) {
        Log::Error("ResetVector3UIAniamtion is Error");
        return;
    }
    animationMode = mode;
    animationCurveShow.set_wrapMode(mode);
    callBack.RemoveAllListeners();
    callBack.AddListener(std::move(action));
    animationType = type;
    startVector3 = startValue;
    targetVector3 = targetValue;
    InitValue();
}

void UI_Animation::SetCallBack(std::function<void()> action) {
    callBack.AddListener(std::move(action));
}

void UI_Animation::FlipShowAniamtion() {
    std::swap(startVector3, targetVector3);
    std::swap(startColor, targetColor);
    std::swap(startAlpha, targetAlpha);
    ShowCurveAnimation();
}

// Rebuilds the curve from the chosen ease only when the ease or the key count has changed since
// the last build.
void UI_Animation::UpdateEaseCurve() {
    if (!useEase) return;
    if (static_cast<int>(ease) == lastEaseIndex && keyCount == lastKeyCount) return;
    // At least two intervals are needed for a usable curve, and a count of 0 would divide by zero
    // below.
    if (keyCount <= 1) keyCount = 2;
    animationCurveShow = engine::KeyframeCurve();
    animationCurveShow.set_wrapMode(animationMode);
    // Both ends are included, so a count of 4 gives five keys, at 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i <= keyCount; ++i) {
        const float at = static_cast<float>(i) / static_cast<float>(keyCount);
        animationCurveShow.AddKey(at, MathUtilLite::GetEaseValue(ease, 0, 1, at));
    }
    lastEaseIndex = static_cast<int>(ease);
    lastKeyCount = keyCount;
}

// Sets both markers to values that an ordinary ease and key count do not equal, so the next
// UpdateEaseCurve builds the curve again.
void UI_Animation::NotUseEaseCurve() {
    lastEaseIndex = -99;
    lastKeyCount = -99;
}

// With a start of 0 and a target of 10, a curve value of 1.2 gives 8 and one of -0.2 gives -2.
engine::Vector3 UI_Animation::Blend(float c) const {
    const engine::Vector3 s = m_vStartValue, t = m_vTargetValue;
    // Above 1 the value turns back from the target by the excess; below 0 it is the negated
    // blend at |c|, |c| at most 1.
    if (c > 1) return engine::Vector3::LerpUnclamped(t, s, c - 1);
    if (c < 0) return -engine::Vector3::LerpUnclamped(s, t, std::min(-c, 1.0f));
    return engine::Vector3::LerpUnclamped(s, t, c);
}

void UI_Animation::WriteVector(engine::Vector3 value) {
    engine::Transform& t = transform();
    switch (animationType) {
        case AnimationType::LocalPosition:
            t.set_localPosition(value);
            break;
        case AnimationType::LocalEulerAngles:
            t.set_localEulerAngles(value);
            break;
        case AnimationType::LocalScale:
            t.set_localScale(value);
            break;
        case AnimationType::Position:
            t.set_position(value);
            break;
        case AnimationType::EulerAngles:
            t.set_eulerAngles(value);
            break;
        default:
            break;
    }
}

// The reference points into the frame of the calling coroutine, which stays suspended here until
// this one ends, so it remains valid. It is set only on a full pass; a stop or a curve with fewer
// than two keys leaves it false.
engine::Routine UI_Animation::Pass(std::function<void(float)> write, bool& reachedEnd) {
    if (animationCurveShow.length() < 2) co_return;
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    const float last = animationCurveShow.keys().back().time;
    // A pass stretched to a duration that is not above 0 takes no time: it ends at its first
    // frame.
    const bool instant = selfSetTime && !(duration > 0);
    // The negated comparison also catches a duration that is not a number.
    if (selfSetTime && !(duration >= 0))
        Log::Warn("UI_Animation: \"" + gameObject().name() + "\" has a duration below 0");
    // Curve time per second: a curve ending at 1 with a duration of 2 advances by 0.5 each second.
    // Without a set duration the curve's own times count as seconds.
    const float speed = selfSetTime && !instant ? last / duration : 1;
    const bool pingPong = animationMode == engine::CurveWrapMode::PingPong;
    // The way back counts as part of the pass, so PingPong takes twice the duration.
    const float length = pingPong ? 2 * last : last;
    const bool wrapping = pingPong || animationMode == engine::CurveWrapMode::Loop;
    float timer = 0;
    while (timer < length) {
        // Unscaled time keeps the animation moving while the game's time scale is 0.
        timer = instant ? length : timer + engine::Time::unscaledDeltaTime() * speed;
        // Carries the surplus into the next round: with a length of 1, 1.02 becomes 0.02, and the
        // loop condition stays true.
        if (wrapping && timer > length) timer -= length;
        write(animationCurveShow.Evaluate(timer));
        // Tested after the write, so a stopped pass still shows this frame's value, and it leaves
        // without reporting an end.
        if (stopPlay) co_return;
        co_await engine::NextFrame{};
    }
    reachedEnd = true;
}

engine::Routine UI_Animation::CurveAnimation() {
    bool reachedEnd = false;
    co_await Pass([this](float c) { WriteVector(Blend(c)); }, reachedEnd);
    // A callback may destroy this component: nothing follows them.
    if (reachedEnd) callBack.Invoke();
}

engine::Routine UI_Animation::ImgColorAnimation() {
    bool reachedEnd = false;
    co_await Pass(
        [this](float c) {
            // Looked at on each frame, because the image may be destroyed while the pass runs.
            if (m_tempImg) m_tempImg->set_color(engine::Color::Lerp(startColor, targetColor, c));
        },
        reachedEnd);
}

engine::Routine UI_Animation::GroupAlphaAnimation() {
    bool reachedEnd = false;
    co_await Pass(
        [this](float c) {
            if (m_canvasGroup)
                m_canvasGroup->set_alpha(startAlpha +
                                         (targetAlpha - startAlpha) * engine::mathf::Clamp01(c));
        },
        reachedEnd);
}

void UI_Animation::RegisterType() {
    engine::ComponentRegistry::Register<UI_Animation>("UI_Animation");
}
