#include "ui/ui_animation.hpp"

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "ui/animation_stage.hpp"

namespace {

using Kind = UIAnimation::AnimationType;
using Move = UIAnimation::AnimationMoveType;
using engine::KeyframeCurve;
using engine::Vector3;

using animation_test::All;
using animation_test::kFrame;

struct Stage : animation_test::AnimationStage<UIAnimation> {
    void Scale(KeyframeCurve curve, float from, float to, Move move = Move::Clamp) {
        anim.animationType = Kind::LocalScale;
        anim.animationMoveType = move;
        anim.animationCurveShow = std::move(curve);
        anim.initialV3 = All(from);
        anim.targetV3 = All(to);
    }
    void Enable() { Start(); }
};

// The value written for a curve value c: the blend goes on past the target above 1 and is the
// negated blend at |c| below 0; the alpha clamps c to 0..1 and leaves the colour alone.
TEST(UIAnimation, CurveValueBlendsInitialAndTarget) {
    const struct {
        float c, vector, alpha;
    } cases[] = {
        {-0.2f, -0.6f, 0.2f}, {0, 0.5f, 0.2f}, {0.5f, 0.75f, 0.6f}, {1, 1, 1}, {1.2f, 1.1f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.c);
        const KeyframeCurve constant({{0, c.c, 0, 0}, {1, c.c, 0, 0}});
        {
            Stage s;
            s.Scale(constant, 0.5f, 1);
            s.Enable();
            s.engine.StepFrame(kFrame);
            EXPECT_NEAR(s.scale(), c.vector, 1e-5f);
        }
        Stage fade;
        engine::Image& image = fade.object.AddComponent<engine::Image>();
        image.set_color({0.3f, 0.4f, 0.5f, 0.9f});
        fade.anim.animationType = Kind::Alpha;
        fade.anim.animationCurveShow = constant;
        fade.anim.initialAlpha = 0.2f;
        fade.anim.targetAlpha = 1;
        fade.Enable();
        fade.engine.StepFrame(kFrame);
        EXPECT_NEAR(image.color().a, c.alpha, 1e-5f);
        EXPECT_EQ(image.color().b, 0.5f);
    }
}

// A show play follows the curve in game time, past 1 where the curve goes, and ends at the
// curve's last value.
TEST(UIAnimation, ShowFollowsTheCurveInGameTime) {
    Stage s;
    s.Scale(KeyframeCurve({{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}}), 0, 1);
    s.engine.time().timeScale = 0;
    s.Enable();
    s.Run(1);
    EXPECT_EQ(s.scale(), 0) << "no game time, no progress";
    s.engine.time().timeScale = 1;
    s.Run(0.5);
    EXPECT_NEAR(s.scale(), 1.2f, 1e-4f);
    s.Run(0.6);
    EXPECT_FLOAT_EQ(s.scale(), 1);
    EXPECT_EQ(s.engine.routines().Count(), 0u);
}

// Ping-pong and loop plays never end by themselves; deactivating or destroying the object ends
// them, and the next enable starts a new one from time 0.
TEST(UIAnimation, PingPongAndLoopRunWhileTheObjectIsActive) {
    const struct {
        Move move;
        float at13;
    } cases[] = {{Move::PingPong, 0.7f}, {Move::Loop, 0.3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.move));
        Stage s;
        s.Scale(KeyframeCurve::Linear(0, 0, 1, 1), 0, 1, c.move);
        s.Enable();
        s.Run(1.3);
        EXPECT_NEAR(s.scale(), c.at13, 1e-4f);
        s.Run(20);
        EXPECT_EQ(s.engine.routines().Count(), 1u);
        s.object.SetActive(false);
        EXPECT_EQ(s.engine.routines().Count(), 0u);
        s.Enable();
        EXPECT_NEAR(s.scale(), 0.1f, 1e-4f) << "time 0 plus this frame's time";
        engine::Destroy(&s.object);
        s.Run(1);
        EXPECT_EQ(s.engine.routines().Count(), 0u);
    }
}

// The reverse play runs the curve from its end to its start and then deactivates the object; its
// world position is offset by the initial value.
TEST(UIAnimation, ReversePlayRunsBackThenDeactivates) {
    const struct {
        Vector3 initial, target, first, last;
    } cases[] = {{{0, 0, 0}, {0, 100, 0}, {0, 100, 0}, {0, 0, 0}},
                 {{10, 0, 0}, {10, 100, 0}, {20, 100, 0}, {20, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.initial.x);
        Stage s;
        s.anim.enable = false;
        s.anim.animationType = Kind::Position;
        s.anim.animationCurveShow = KeyframeCurve::Linear(0, 0, 0.5f, 1);
        s.anim.initialV3 = c.initial;
        s.anim.targetV3 = c.target;
        s.Enable();
        s.anim.InvertedUIAnimation();
        EXPECT_EQ(s.object.transform().position(), c.first);
        s.Run(0.2);
        EXPECT_NEAR(s.object.transform().position().y, 60, 1e-3f);
        EXPECT_TRUE(s.object.activeSelf());
        s.Run(0.5);
        EXPECT_FALSE(s.object.activeSelf());
        const Vector3 at = s.object.transform().position();
        EXPECT_NEAR(at.x, c.last.x, 1e-4f);
        EXPECT_NEAR(at.y, c.last.y, 1e-3f);
    }
}

// A reverse play it cannot run is logged and leaves the object active.
TEST(UIAnimation, RefusedReversePlaysLeaveTheObjectActive) {
    const struct {
        KeyframeCurve curve;
        Move move;
        const char* logged;
    } cases[] = {{KeyframeCurve({{0, 1, 0, 0}}), Move::Clamp, "时间过短"},
                 {KeyframeCurve::Linear(0, 0, 1, 1), Move::PingPong, "AnimationType类型不对"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        Stage s;
        s.anim.enable = false;
        s.Scale(c.curve, 0, 1, c.move);
        s.Enable();
        engine::Logger::ClearConsole();
        s.anim.InvertedUIAnimation();
        s.Run(2);
        EXPECT_TRUE(engine::Logger::ConsoleContains(c.logged));
        EXPECT_TRUE(s.object.activeSelf());
    }
}

// HideUI keeps the object for the rest of this frame and deactivates it in the next.
TEST(UIAnimation, HideDeactivatesAtTheNextFrame) {
    Stage s;
    s.anim.enable = false;
    s.Enable();
    s.anim.HideUI();
    EXPECT_TRUE(s.object.activeSelf());
    s.engine.StepFrame(kFrame);
    EXPECT_FALSE(s.object.activeSelf());
}

// Asked plays: through the show tween of the building model, after its wait time, only on an
// object that is itself active; SetAnimationCurve replaces the curve and values and may play.
TEST(UIAnimation, AskedPlaysWaitTheirTimeOnAnActiveObject) {
    Stage s;
    s.anim.enable = false;
    s.Scale(KeyframeCurve::Linear(0, 0, 1, 1), 0, 1);
    ShowTween& tween = s.anim;
    tween.ShowAnimation(0);
    EXPECT_EQ(s.engine.routines().Count(), 0u) << "the object is inactive";
    s.Enable();
    EXPECT_EQ(s.scale(), 1) << "no play on enable";
    tween.ShowAnimation(0.5f);
    s.Run(0.4);
    EXPECT_EQ(s.scale(), 1) << "still waiting";
    s.Run(0.5);
    EXPECT_NEAR(s.scale(), 0.5f, 0.11f);
    s.Run(1);
    EXPECT_FLOAT_EQ(s.scale(), 1);

    s.anim.SetAnimationCurve(KeyframeCurve::Linear(0, 2, 1, 2), true);
    s.engine.StepFrame(kFrame);
    EXPECT_FLOAT_EQ(s.scale(), 2);
    s.Run(1.1);  // the play reads the component as it goes: let it end before the next change

    s.anim.SetAnimationCurve(KeyframeCurve::Linear(0, 0, 1, 1), Kind::LocalPositon, All(0),
                             {0, 10, 0}, true, 0.3f);
    EXPECT_EQ(s.anim.animationType, Kind::LocalPositon);
    s.Run(0.2);
    EXPECT_EQ(s.object.transform().localPosition(), All(0));
    s.Run(1.2);
    EXPECT_EQ(s.object.transform().localPosition(), (Vector3{0, 10, 0}));
}

// The anchored position moves in both directions; an alpha play without an image is logged,
// writes nothing and still ends its reverse play.
TEST(UIAnimation, AnchoredPositionAndAlphaNeedTheirComponents) {
    {
        Stage s;
        auto& rect = s.object.AddComponent<engine::RectTransform>();
        s.anim.animationType = Kind::AnchoredPosition;
        s.anim.initialV3 = {0, -200, 0};
        s.anim.targetV3 = {0, 0, 0};
        s.Enable();
        s.Run(1.1);
        EXPECT_EQ(rect.anchoredPosition(), (engine::Vector2{0, 0}));
        s.anim.InvertedUIAnimation();
        s.Run(1.1);
        EXPECT_EQ(rect.anchoredPosition(), (engine::Vector2{0, -200}));
        EXPECT_FALSE(s.object.activeSelf());
    }
    Stage bare;
    bare.anim.animationType = Kind::Alpha;
    engine::Logger::ClearConsole();
    bare.Enable();
    EXPECT_TRUE(engine::Logger::ConsoleContains("has no image", engine::LogLevel::Warning));
    bare.anim.InvertedUIAnimation();
    bare.Run(1.1);
    EXPECT_FALSE(bare.object.activeSelf());
}

// Content sets the values and curves by name; the object's local position is taken when it is
// created; an unknown move type plays once.
TEST(UIAnimation, ContentSetsItsFields) {
    engine::Engine engine;
    UIAnimation::RegisterType();
    engine::Logger::ClearConsole();
    ASSERT_TRUE(engine::LoadSceneContent(R"({"objects": [
        {"name": "Pop", "position": {"x": 1, "y": 2, "z": 3},
         "components": [{"type": "UIAnimation", "animationType": 3, "animationMoveType": 1,
            "initialV3": {"x": 1, "y": 1, "z": 1}, "targetV3": {"x": 2, "y": 2, "z": 2},
            "initialAlpha": 0.25, "targetAlpha": 0.75, "enable": false, "delay": true,
            "delayTime": 0.4,
            "animationCurveShow": {"keys": [{"time": 0, "value": 0}, {"time": 2, "value": 1}]},
            "animationCurveHide": {"keys": [{"time": 0, "value": 1}, {"time": 3, "value": 0}]}}]},
        {"name": "Odd", "components": [{"type": "UIAnimation", "animationMoveType": 5}]}]})",
                                         "animation content"));
    const UIAnimation& read = *engine::GameObject::Find("Pop")->GetComponent<UIAnimation>();
    EXPECT_EQ(read.animationType, Kind::LocalScale);
    EXPECT_EQ(read.animationMoveType, Move::PingPong);
    EXPECT_EQ(read.initialV3, All(1));
    EXPECT_EQ(read.targetV3, All(2));
    EXPECT_FLOAT_EQ(read.initialAlpha, 0.25f);
    EXPECT_FLOAT_EQ(read.targetAlpha, 0.75f);
    EXPECT_FALSE(read.enable);
    EXPECT_TRUE(read.delay);
    EXPECT_FLOAT_EQ(read.delayTime, 0.4f);
    EXPECT_EQ(read.animationCurveShow.keys().back().time, 2);
    EXPECT_EQ(read.animationCurveHide.keys().back().time, 3);
    EXPECT_EQ(read.localInitialV3, (Vector3{1, 2, 3}));
    EXPECT_EQ(engine::GameObject::Find("Odd")->GetComponent<UIAnimation>()->animationMoveType,
              Move::Clamp);
    EXPECT_TRUE(engine::Logger::ConsoleContains("move type 5", engine::LogLevel::Warning));
}

}  // namespace
