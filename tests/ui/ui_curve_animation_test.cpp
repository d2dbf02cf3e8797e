#include "ui/animations/ui_curve_animation.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "ui/animation_stage.hpp"

namespace {

using Kind = UI_Animation::AnimationType;
using engine::CurveWrapMode;
using engine::KeyframeCurve;
using engine::Vector3;

using animation_test::All;
using animation_test::kFrame;

struct Stage : animation_test::AnimationStage<UI_Animation> {
    // A local-scale play from `from` to `to` along `curve`.
    void Scale(KeyframeCurve curve, float from, float to,
               CurveWrapMode mode = CurveWrapMode::Once) {
        anim.animationType = Kind::LocalScale;
        anim.animationMode = mode;
        anim.animationCurveShow = std::move(curve);
        anim.startVector3 = All(from);
        anim.targetVector3 = All(to);
    }
    void Play() { Start(); }
};

KeyframeCurve Constant(float c) {
    return KeyframeCurve({{0, c, 0, 0}, {1, c, 0, 0}});
}

// The value written for a curve value c: transform kinds turn back from the target above 1 and
// negate the blend at |c| below 0; colour and alpha clamp c to 0..1.
TEST(UI_Animation, CurveValueBlendsStartAndTarget) {
    const struct {
        float c, vector, alpha;
    } cases[] = {
        {-0.2f, -0.6f, 0.2f}, {0, 0.5f, 0.2f}, {0.5f, 0.75f, 0.6f}, {1, 1, 1}, {1.2f, 0.9f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.c);
        {
            Stage s;
            s.Scale(Constant(c.c), 0.5f, 1);
            s.Play();
            s.engine.StepFrame(kFrame);
            EXPECT_NEAR(s.scale(), c.vector, 1e-5f);
        }
        {
            Stage fade;
            fade.anim.animationType = Kind::GroupAlpha;
            fade.anim.animationCurveShow = Constant(c.c);
            fade.anim.startAlpha = 0.2f;
            fade.anim.targetAlpha = 1;
            fade.Play();
            fade.engine.StepFrame(kFrame);
            ASSERT_TRUE(fade.object.GetComponent<engine::CanvasGroup>()) << "added when missing";
            EXPECT_NEAR(fade.object.GetComponent<engine::CanvasGroup>()->alpha(), c.alpha, 1e-5f);
        }
        Stage tint;
        tint.anim.animationType = Kind::ImgColor;
        tint.anim.animationCurveShow = Constant(c.c);
        tint.anim.startColor = {0.2f, 0, 0, 0.2f};
        tint.anim.targetColor = {1, 1, 1, 1};
        engine::Image& image = tint.object.AddComponent<engine::Image>();
        tint.Play();
        tint.engine.StepFrame(kFrame);
        EXPECT_NEAR(image.color().r, c.alpha, 1e-5f);
        EXPECT_NEAR(image.color().a, c.alpha, 1e-5f);
    }
}

// A play runs in real time, whatever the time scale; its delay is game time.
TEST(UI_Animation, PlaysInRealTimeAfterADelayOfGameTime) {
    {
        Stage s;
        s.Scale(KeyframeCurve::Linear(0, 0, 1, 1), 0, 1);
        s.engine.time().timeScale = 0;
        s.Play();
        s.Run(0.5);
        EXPECT_NEAR(s.scale(), 0.5f, 1e-4f);
        s.Run(0.6);
        EXPECT_FLOAT_EQ(s.scale(), 1);
    }
    Stage late;
    late.Scale(KeyframeCurve::Linear(0, 0, 1, 1), 0, 1);
    late.anim.delay = 0.5f;
    late.engine.time().timeScale = 0;
    late.Play();
    late.Run(2);
    EXPECT_EQ(late.scale(), 0) << "the delay waits while the game stands still";
    late.engine.time().timeScale = 1;
    late.Run(0.5);
    EXPECT_LT(late.scale(), 0.15f);
    late.Run(0.5);
    EXPECT_NEAR(late.scale(), 0.5f, 0.11f);
}

// selfSetTime stretches one pass to `duration`; a duration not above 0 makes the pass take no
// time instead of never ending.
TEST(UI_Animation, SelfSetTimeStretchesThePassToTheDuration) {
    const struct {
        float duration, after04;
        int endedAfter04;
    } cases[] = {{0.5f, 0.8f, 0}, {0, 1, 1}, {-1, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        Stage s;
        s.Scale(KeyframeCurve::Linear(0, 0, 2, 1), 0, 1);
        s.anim.selfSetTime = true;
        s.anim.duration = c.duration;
        int ended = 0;
        s.anim.SetCallBack([&ended] { ++ended; });
        s.Play();
        s.Run(0.4);
        EXPECT_NEAR(s.scale(), c.after04, 1e-4f);
        EXPECT_EQ(ended, c.endedAfter04);
        s.Run(0.2);
        EXPECT_FLOAT_EQ(s.scale(), 1);
        EXPECT_EQ(ended, 1);
    }
}

// Ping-pong runs the curve there and back over and over; loop repeats it. Neither ends by
// itself. Disabling ends a loop play; enabling again starts over from the start value.
TEST(UI_Animation, PingPongAndLoopRunUntilStopped) {
    int ended = 0;
    {
        Stage s;
        s.Scale(KeyframeCurve::Linear(0, 0, 1, 1), 0, 1, CurveWrapMode::PingPong);
        s.anim.SetCallBack([&ended] { ++ended; });
        s.Play();
        s.Run(1.5);
        EXPECT_NEAR(s.scale(), 0.5f, 1e-4f) << "on the way back";
        s.Run(1.0);
        EXPECT_NEAR(s.scale(), 0.5f, 1e-4f) << "on the way out again";
        s.Run(10);
    }
    Stage loop;
    loop.Scale(KeyframeCurve::Linear(0, 0, 1, 1), 0, 1, CurveWrapMode::Loop);
    loop.anim.SetCallBack([&ended] { ++ended; });
    loop.Play();
    loop.Run(2.3);
    EXPECT_NEAR(loop.scale(), 0.3f, 1e-4f);
    loop.object.SetActive(false);
    loop.Run(1);
    EXPECT_NEAR(loop.scale(), 0.3f, 1e-4f);
    loop.Play();
    EXPECT_NEAR(loop.scale(), 0.1f, 1e-4f) << "start value, then the first frame's advance";
    loop.Run(0.3);
    EXPECT_NEAR(loop.scale(), 0.4f, 1e-4f);
    loop.anim.StopUIAnimation();
    loop.Run(1);
    EXPECT_NEAR(loop.scale(), 0.5f, 1e-4f) << "one more frame, then the play ends";
    EXPECT_EQ(ended, 0);
}

// StopUIAnimation ends only loop plays; a one-shot play runs on to its end and its callbacks.
TEST(UI_Animation, StopLeavesOneShotPlaysAlone) {
    Stage s;
    s.Scale(KeyframeCurve::Linear(0, 0, 1, 1), 0, 1);
    int ended = 0;
    s.anim.SetCallBack([&ended] { ++ended; });
    s.Play();
    s.anim.StopUIAnimation();
    s.Run(1.2);
    EXPECT_FLOAT_EQ(s.scale(), 1);
    EXPECT_EQ(ended, 1);
}

// Offset values add to the property as it was at the enable.
TEST(UI_Animation, OffsetPlaysAroundTheValueAtTheEnable) {
    Stage s;
    s.object.transform().set_localPosition({3, 4, 5});
    s.anim.valueType = UI_Animation::ValueType::Offset;
    s.anim.startVector3 = {0, 50, 0};
    s.anim.animationCurveShow = KeyframeCurve::Linear(0, 0, 1, 1);
    s.anim.autoPlay = false;
    s.Play();
    EXPECT_EQ(s.object.transform().localPosition(), (Vector3{3, 54, 5}));
    s.anim.ShowCurveAnimation();
    s.Run(1.1);
    EXPECT_EQ(s.object.transform().localPosition(), (Vector3{3, 4, 5}));
}

// The callbacks run once at the end of a one-shot transform play, in order; a callback may
// destroy the object; a copy of the component has none. Colour and alpha plays run none, nor does a
// play of a curve with fewer than two keys.
TEST(UI_Animation, CallbacksRunAtTheEndOfATransformPlayOnly) {
    {
        Stage s;
        s.Scale(KeyframeCurve::Linear(0, 0, 0.5f, 1), 0, 1);
        std::vector<std::string> ran;
        s.anim.SetCallBack([&ran] { ran.push_back("dropped"); });
        s.anim.ResetVector3UIAniamtion(CurveWrapMode::Once, Kind::LocalScale, All(0), All(2),
                                       [&ran] { ran.push_back("first"); });
        EXPECT_EQ(s.scale(), 0) << "writes the start value at once";
        engine::GameObject& object = s.object;
        s.anim.SetCallBack([&ran, &object] {
            ran.push_back("second");
            engine::Destroy(&object);
        });
        s.anim.SetCallBack([&ran] { ran.push_back("third"); });
        const engine::GameObject& copy = engine::Instantiate(s.object);
        EXPECT_EQ(copy.GetComponent<UI_Animation>()->callBack.listenerCount(), 0)
            << "a copy keeps no callbacks of the original";
        s.Play();
        s.Run(0.4);
        EXPECT_TRUE(ran.empty());
        s.Run(0.2);
        EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
        s.Run(0.5);
        EXPECT_EQ(s.engine.routines().Count(), 0u);
    }
    for (Kind kind : {Kind::ImgColor, Kind::GroupAlpha}) {
        Stage fade;
        fade.object.AddComponent<engine::Image>();
        fade.anim.animationType = kind;
        int count = 0;
        fade.anim.SetCallBack([&count] { ++count; });
        fade.Play();
        fade.Run(1.5);
        EXPECT_EQ(count, 0) << static_cast<int>(kind);
    }

    {
        Stage flat;
        flat.Scale(KeyframeCurve({{0, 1, 0, 0}}), 0, 1);
        int count = 0;
        flat.anim.SetCallBack([&count] { ++count; });
        flat.Play();
        flat.Run(1.5);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(flat.scale(), 0);
    }
}

// Flipping swaps the ends: a colour play goes back at once; a transform play keeps the ends it
// derived until the next enable.
TEST(UI_Animation, FlipReversesColoursAtOnceAndVectorsAtTheNextEnable) {
    {
        Stage tint;
        engine::Image& image = tint.object.AddComponent<engine::Image>();
        tint.anim.animationType = Kind::ImgColor;
        tint.anim.startColor = {0, 0, 0, 1};
        tint.anim.targetColor = {1, 1, 1, 1};
        tint.Play();
        tint.Run(1.1);
        EXPECT_EQ(image.color(), (engine::Color{1, 1, 1, 1}));
        tint.anim.FlipShowAniamtion();
        tint.Run(1.1);
        EXPECT_EQ(image.color(), (engine::Color{0, 0, 0, 1}));
    }
    Stage s;
    s.Scale(KeyframeCurve::Linear(0, 0, 1, 1), 0, 1);
    s.Play();
    s.Run(1.1);
    s.anim.FlipShowAniamtion();
    s.Run(0.4);
    EXPECT_NEAR(s.scale(), 0.5f, 1e-4f);
    s.Run(0.6);
    EXPECT_FLOAT_EQ(s.scale(), 1) << "still from 0 to 1";
    s.object.SetActive(false);
    s.Play();
    s.Run(1.1);
    EXPECT_FLOAT_EQ(s.scale(), 0) << "from 1 to 0 after the enable";
}

// A colour play without an image, a reset to a colour kind and an unknown kind are refused.
TEST(UI_Animation, RefusesWhatItCannotPlay) {
    {
        Stage s;
        s.anim.animationType = Kind::ImgColor;
        engine::Logger::ClearConsole();
        s.Play();
        EXPECT_TRUE(engine::Logger::ConsoleContains("UI Animation Error, Image NULL",
                                                    engine::LogLevel::Error));
        EXPECT_EQ(s.engine.routines().Count(), 0u);

        s.anim.ResetVector3UIAniamtion(CurveWrapMode::Loop, Kind::GroupAlpha, All(0), All(1), {});
        EXPECT_TRUE(engine::Logger::ConsoleContains("ResetVector3UIAniamtion is Error",
                                                    engine::LogLevel::Error));
        EXPECT_EQ(s.anim.animationType, Kind::ImgColor);
        EXPECT_EQ(s.anim.animationMode, CurveWrapMode::Once);
        EXPECT_EQ(s.anim.callBack.listenerCount(), 0);
    }
    Stage unknown;
    unknown.anim.animationType = static_cast<Kind>(7);
    unknown.object.transform().set_localPosition({1, 2, 3});
    unknown.Play();
    unknown.Run(1.1);
    EXPECT_EQ(unknown.object.transform().localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(unknown.engine.routines().Count(), 0u);
}

// The bake fills the curve from the easing equation with keyCount intervals over one second, and
// only when the ease or the key count changed since the last bake.
TEST(UI_Animation, EaseBakeBuildsTheCurveFromTheEquation) {
    Stage s;
    s.anim.UpdateEaseCurve();
    EXPECT_EQ(s.anim.animationCurveShow.length(), 2) << "useEase off: the curve stays";

    s.anim.useEase = true;
    s.anim.keyCount = 4;
    s.anim.ease = EaseType::easeInQuad;
    s.anim.animationMode = CurveWrapMode::PingPong;
    s.anim.UpdateEaseCurve();
    const KeyframeCurve& curve = s.anim.animationCurveShow;
    ASSERT_EQ(curve.length(), 5);
    EXPECT_EQ(curve.wrapMode(), CurveWrapMode::PingPong);
    EXPECT_FLOAT_EQ(curve.keys()[1].time, 0.25f);
    EXPECT_FLOAT_EQ(curve.keys()[1].value, 0.0625f);
    EXPECT_FLOAT_EQ(curve.keys()[4].value, 1);

    s.anim.animationCurveShow = KeyframeCurve::Linear(0, 0, 3, 1);
    s.anim.UpdateEaseCurve();
    EXPECT_EQ(s.anim.animationCurveShow.length(), 2) << "nothing changed since the last bake";
    s.anim.NotUseEaseCurve();
    s.anim.keyCount = 1;
    s.anim.UpdateEaseCurve();
    EXPECT_EQ(s.anim.keyCount, 2);
    EXPECT_EQ(s.anim.animationCurveShow.length(), 3);
}

// Content sets the values and the curve by name; an unknown play mode falls back to once.
TEST(UI_Animation, ContentSetsItsFields) {
    engine::Engine engine;
    UI_Animation::RegisterType();
    engine::Logger::ClearConsole();
    ASSERT_TRUE(engine::LoadSceneContent(R"({"objects": [
        {"name": "Pulse", "components": [{"type": "UI_Animation", "animationMode": 2,
            "animationType": 2, "valueType": 1, "startVector3": {"x": 1, "y": 1, "z": 1},
            "targetVector3": {"x": 2, "y": 2, "z": 2}, "startAlpha": 0.5, "autoPlay": false,
            "selfSetTime": true, "duration": 3, "delay": 0.25, "ease": 4, "keyCount": 8,
            "useEase": true, "startColor": {"r": 0.5},
            "animationCurveShow": {"keys": [{"time": 0, "value": 0}, {"time": 2, "value": 1}]}}]},
        {"name": "Odd", "components": [{"type": "UI_Animation", "animationMode": 9}]}]})",
                                         "animation content"));
    const UI_Animation& read = *engine::GameObject::Find("Pulse")->GetComponent<UI_Animation>();
    EXPECT_EQ(read.animationMode, CurveWrapMode::PingPong);
    EXPECT_EQ(read.animationCurveShow.wrapMode(), CurveWrapMode::PingPong) << "given at enable";
    EXPECT_EQ(read.animationType, Kind::LocalScale);
    EXPECT_EQ(read.valueType, UI_Animation::ValueType::Offset);
    EXPECT_EQ(read.targetVector3, All(2));
    EXPECT_EQ(read.startColor, (engine::Color{0.5f, 1, 1, 1}));
    EXPECT_FLOAT_EQ(read.startAlpha, 0.5f);
    EXPECT_FALSE(read.autoPlay);
    EXPECT_TRUE(read.selfSetTime && read.useEase);
    EXPECT_FLOAT_EQ(read.duration, 3);
    EXPECT_FLOAT_EQ(read.delay, 0.25f);
    EXPECT_EQ(read.ease, EaseType::easeOutCubic);
    EXPECT_EQ(read.keyCount, 8);
    EXPECT_EQ(read.animationCurveShow.keys().back().time, 2);
    EXPECT_EQ(engine::GameObject::Find("Pulse")->transform().localScale(), All(2))
        << "offset start written at the enable";
    EXPECT_EQ(engine::GameObject::Find("Odd")->GetComponent<UI_Animation>()->animationMode,
              CurveWrapMode::Once);
    EXPECT_TRUE(engine::Logger::ConsoleContains("play mode 9", engine::LogLevel::Warning));
}

}  // namespace
