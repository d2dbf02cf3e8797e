#pragma once

#include <string>

#include "buildings/show_tween.hpp"
#include "engine/component.hpp"
#include "engine/content_values.hpp"
#include "engine/curve.hpp"
#include "engine/math.hpp"

// The show animation of a screen or scene object: one property of the object follows a keyframed
// curve in game time, blending between an initial and a target value. It plays each time the
// object is enabled (unless `enable` is off) or when asked; the reverse play runs the curve back
// to its start and then deactivates the object.
class UIAnimation : public engine::Cloneable<UIAnimation, ShowTween> {
  public:
    enum class AnimationType {
        AnchoredPosition = 0,
        Position = 1,
        LocalPositon = 2,
        LocalScale = 3,
        LocalRotation = 4,
        Alpha = 5,
    };
    // Clamp plays one pass; PingPong and Loop play until the object is deactivated.
    enum class AnimationMoveType { Clamp = 0, PingPong = 1, Loop = 2 };
    // Content names both by their numbers.
    friend void ReadValue(const engine::json::Json& j, AnimationType& out, const std::string& path,
                          engine::json::Errors& errors) {
        engine::ReadValue(j, out, path, errors);
    }
    friend void ReadValue(const engine::json::Json& j, AnimationMoveType& out,
                          const std::string& path, engine::json::Errors& errors) {
        engine::ReadValue(j, out, path, errors);
    }

    // Without curves from content: a straight second from 0 to 1, and its mirror.
    engine::KeyframeCurve animationCurveShow = engine::KeyframeCurve::Linear(0, 0, 1, 1);
    engine::KeyframeCurve animationCurveHide = engine::KeyframeCurve::Linear(0, 1, 1, 0);
    AnimationType animationType = AnimationType::Position;
    AnimationMoveType animationMoveType = AnimationMoveType::Clamp;
    engine::Vector3 initialV3, targetV3;
    engine::Vector3 localInitialV3;  // the local position when the object was created
    float initialAlpha = 0, targetAlpha = 0;
    bool enable = true;  // play the show animation when the object is enabled
    // Scene settings kept with the component; no play reads them.
    bool delay = false;
    float delayTime = 0;

    template <class V>
    void Fields(V& v) {
        v("animationCurveShow", animationCurveShow);
        v("animationCurveHide", animationCurveHide);
        v("animationType", animationType);
        v("animationMoveType", animationMoveType);
        v("initialV3", initialV3);
        v("targetV3", targetV3);
        v("initialAlpha", initialAlpha);
        v("targetAlpha", targetAlpha);
        v("enable", enable);
        v("delay", delay);
        v("delayTime", delayTime);
    }
    void OnAfterRead();

    void Awake() override;
    void OnEnable() override;

    // Starts one more show play; plays already running go on.
    void ShowUIAnimaition();
    // Starts a show play `waitTime` seconds of game time from now, when the object itself is
    // active.
    void ShowAnimation(float waitTime) override;
    // Plays the curve from its end back to its start, then deactivates the object.
    void InvertedUIAnimation();
    // Deactivates the object at the next frame.
    void HideUI();
    void SetAnimationCurve(engine::KeyframeCurve curve, bool play);
    // With `play`, the show starts after `delaySeconds` of game time.
    void SetAnimationCurve(engine::KeyframeCurve curve, AnimationType type, engine::Vector3 initial,
                           engine::Vector3 target, bool play, float delaySeconds);

    static void RegisterType();

  private:
    engine::Routine ShowUIAnimationFromCurve();
    engine::Routine InvertedUIAnimationFromCurve();
    engine::Routine HideUIAnimationFromCurve();
    engine::Routine ShowAfter(float seconds);
    engine::Vector3 Blend(float c) const;
    // Writes the value for the curve value `c` to the animated property.
    void Write(float c, bool reverse);
    void WriteAlpha(float c);
    // Logs when the animated property needs a component the object lacks.
    void WarnWithoutTarget();
};
