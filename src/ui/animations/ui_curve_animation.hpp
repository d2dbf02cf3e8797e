#pragma once

#include <functional>
#include <string>

#include "engine/component.hpp"
#include "engine/content_values.hpp"
#include "engine/curve.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_event.hpp"
#include "framework/math_util_lite.hpp"

// Content names an easing equation by its number.
inline void ReadValue(const engine::json::Json& j, EaseType& out, const std::string& path,
                      engine::json::Errors& errors) {
    engine::ReadValue(j, out, path, errors);
}

// Animates one property of its object along a keyframed curve: the curve's value blends between
// a start and a target value. Plays in real time each time its object is enabled (unless
// autoPlay is off), optionally after a delay of game time, once, looping or back and forth.
class UI_Animation : public engine::Cloneable<UI_Animation> {
  public:
    enum class AnimationType {
        LocalPosition = 0,
        LocalEulerAngles = 1,
        LocalScale = 2,
        Position = 3,
        EulerAngles = 4,
        ImgColor = 5,
        GroupAlpha = 6,
    };
    // StartEnd: start and target are absolute; Offset: both are added to the property's value
    // taken at the last enable (transform kinds only).
    enum class ValueType { StartEnd = 0, Offset = 1 };
    // Content names both by their numbers.
    friend void ReadValue(const engine::json::Json& j, AnimationType& out, const std::string& path,
                          engine::json::Errors& errors) {
        engine::ReadValue(j, out, path, errors);
    }
    friend void ReadValue(const engine::json::Json& j, ValueType& out, const std::string& path,
                          engine::json::Errors& errors) {
        engine::ReadValue(j, out, path, errors);
    }

    engine::CurveWrapMode animationMode = engine::CurveWrapMode::Once;  // also the curve's
    AnimationType animationType = AnimationType::LocalPosition;
    ValueType valueType = ValueType::StartEnd;
    engine::Vector3 startVector3, targetVector3;
    engine::Color startColor, targetColor;
    float startAlpha = 0, targetAlpha = 1;
    bool autoPlay = true;
    bool selfSetTime = false;  // stretch one pass of the curve to `duration` seconds
    float duration = 1;
    float delay = 0;  // seconds of game time before a play starts
    // The bake of the curve from an easing equation (UpdateEaseCurve).
    bool useEase = false;
    int keyCount = 100;
    EaseType ease = EaseType::easeInQuad;
    // Without a curve from content: a straight second from 0 to 1.
    engine::KeyframeCurve animationCurveShow = engine::KeyframeCurve::Linear(0, 0, 1, 1);

    // The transform's values at the last enable.
    engine::Vector3 m_vLocalPostion, m_vLocalEulerAngles, m_vLocalScale, m_vPosition,
        m_vEulerAngles;
    // The start and target the transform kinds play.
    engine::Vector3 m_vStartValue, m_vTargetValue;
    bool stopPlay = false;  // ends running plays at their next frame
    engine::Ref<engine::Image> m_tempImg;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    // Run when a play of a transform kind reaches its end. A copy of the component starts
    // without them.
    engine::UIEvent<> callBack;
    int lastEaseIndex = -99, lastKeyCount = -99;

    template <class V>
    void Fields(V& v) {
        v("animationMode", animationMode);
        v("animationType", animationType);
        v("valueType", valueType);
        v("startVector3", startVector3);
        v("targetVector3", targetVector3);
        v("startColor", startColor);
        v("targetColor", targetColor);
        v("startAlpha", startAlpha);
        v("targetAlpha", targetAlpha);
        v("autoPlay", autoPlay);
        v("selfSetTime", selfSetTime);
        v("duration", duration);
        v("delay", delay);
        v("useEase", useEase);
        v("keyCount", keyCount);
        v("ease", ease);
        v("animationCurveShow", animationCurveShow);
    }
    void OnAfterRead();

    void OnEnable() override;
    void OnDisable() override;

    // Derives start and target and writes the start value to the property.
    void InitValue();
    // Starts one more play of the current kind; plays already running go on.
    void ShowCurveAnimation();
    // Ends a running play at its next frame, in loop mode only.
    void StopUIAnimation();
    // Sets up a transform kind and writes its start value; `action` becomes the only callback.
    void ResetVector3UIAniamtion(engine::CurveWrapMode mode, AnimationType type,
                                 engine::Vector3 startValue, engine::Vector3 targetValue,
                                 std::function<void()> action);
    void SetCallBack(std::function<void()> action);
    // Swaps start and target of every kind, then plays. The transform kinds take the swapped
    // vectors at the next InitValue.
    void FlipShowAniamtion();
    // Rebuilds the curve from `ease` with `keyCount` intervals over one second, when useEase is
    // set and the ease or key count changed since the last bake.
    void UpdateEaseCurve();
    void NotUseEaseCurve();

    static void RegisterType();

  private:
    engine::Routine CurveAnimation();
    engine::Routine ImgColorAnimation();
    engine::Routine GroupAlphaAnimation();
    // One pass of the curve, writing `write(value)` each frame; `reachedEnd` tells whether it
    // ran to its end rather than being ended by stopPlay.
    engine::Routine Pass(std::function<void(float)> write, bool& reachedEnd);
    engine::Vector3 Blend(float c) const;
    void WriteVector(engine::Vector3 value);
    bool IsTransformKind() const;
};
