/*
 * Runs tweens frame by frame in an engine and compares the transforms and camera they drive with
 * values worked out by hand. A test creates its tween through the tweens functions, steps the
 * engine by fixed frame times, then reads the target or a log filled by callbacks. Since stepping
 * moves the tweens on, the order of creating, stepping and changing the target decides what each
 * check sees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/time.hpp"
#include "engine/tween/tweens.hpp"

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
  protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.StepFrame(1.0f / 60.0f);
    }
    // The cap of 10000 frames lets a tween that never finishes fail the checks that follow instead
    // of hanging the run.
    void RunUntilDone() {
        for (int i = 0; i < 10000 && tweens::PlayingCount() > 0; ++i)
            engine.StepFrame(1.0f / 60.0f);
    }

    // Declared before box, since members are initialised in this order and the engine has to exist
    // when the object is created.
    Engine engine;
    Transform& box = GameObject::Create("box").transform();
};

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // InOutBounce bounds the loop, so an ease numbered after it would go unchecked.
    for (int e = 0; e <= static_cast<int>(EaseType::InOutBounce); ++e) {
        EXPECT_EQ(Ease(static_cast<EaseType>(e), 0), 0.0f) << e;
        EXPECT_EQ(Ease(static_cast<EaseType>(e), 1), 1.0f) << e;
    }
    EXPECT_GT(Ease(EaseType::OutBack, 0.7f), 1.0f);
    EXPECT_LT(Ease(EaseType::InBack, 0.3f), 0.0f);
    EXPECT_GT(Ease(EaseType::OutBack, 0.7f, 3.0f), Ease(EaseType::OutBack, 0.7f));
    EXPECT_FLOAT_EQ(Ease(EaseType::Linear, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Ease(EaseType::InQuad, 0.5f), 0.25f);
}

TEST_F(TweenTest, ATweenLandsExactlyOnItsEndValueOnItsLastFrame) {
    const Vector3 target(1.1f, -7.3f, 0.7f);
    bool completed = false;
    // An elastic ease swings around the target on its way, so the exact match below needs an eased
    // value of exactly 1 on the last frame.
    Ref<Tween> move =
        &tweens::Move(box, target, 0.5f).SetEase(EaseType::OutElastic).OnComplete([&] {
            completed = true;
        });
    int frames = 0;
    while (!completed && frames < 100) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(box.position(), target);
    EXPECT_EQ(frames, 30);  // 0.5 s at 60 frames a second
    Frames(1);
    EXPECT_FALSE(move);  // removed
}

TEST_F(TweenTest, ATweenMadeDuringAFrameStartsWithTheNextFrame) {
    struct Starter : Component {
        void Update() override {
            if (Time::frameCount() == 2) tweens::LocalMoveX(transform(), 1, 0.05f);
        }
    };
    box.gameObject().AddComponent<Starter>();
    // xs[i] is the position after frame i + 1, so xs[1] belongs to the frame that makes the tween.
    std::vector<float> xs;
    for (int i = 0; i < 6; ++i) {
        engine.StepFrame(0.025f);
        xs.push_back(box.localPosition().x);
    }
    ASSERT_EQ(xs[1], 0.0f);  // made in frame 2, not advanced in it
    EXPECT_GT(xs[2], 0.0f);
    EXPECT_LT(xs[2], 1.0f);
    EXPECT_EQ(xs[3], 1.0f);  // two frames of 0.025 s
}

TEST_F(TweenTest, DelayedTweensTakeTheirStartValueWhenTheyStart) {
    // The delay lasts 30 frames and the box moves to 4 after 10 of them. Halfway from 4 to 10 is
    // 7; a start value taken at creation would give 5.
    tweens::LocalMoveX(box, 10, 1).SetEase(EaseType::Linear).SetDelay(0.5f);
    Frames(10);
    box.set_localPosition({4, 0, 0});
    Frames(20 + 30);  // the rest of the delay and half the tween
    EXPECT_NEAR(box.localPosition().x, 7, 0.15f);
}

TEST_F(TweenTest, YoyoLoopsRunBackAndEndOnTheStart) {
    int steps = 0;
    tweens::LocalMoveX(box, 10, 1)
        .SetEase(EaseType::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; });
    // One loop takes 60 frames, so after 90 the box is halfway back, at 5.
    Frames(60 + 30);
    EXPECT_NEAR(box.localPosition().x, 5, 0.2f);
    RunUntilDone();
    EXPECT_EQ(box.localPosition().x, 0.0f);
    EXPECT_EQ(steps, 2);
}

TEST_F(TweenTest, SpeedBasedTweensTakeTheTimeTheirDistanceNeeds) {
    // With SetSpeedBased the 3 is units per second, not seconds: a distance of 6 takes 2 s.
    Tween& t = tweens::Move(box, {0, 0, 6}, 3).SetSpeedBased().SetEase(EaseType::Linear);
    Frames(60);
    EXPECT_NEAR(t.Duration(), 2.0f, 1e-5f);
    EXPECT_NEAR(box.position().z, 3, 0.1f);
}

TEST_F(TweenTest, SequencesRunTheirPartsAndCallbacksInOrder) {
    std::vector<std::string> log;
    Transform& other = GameObject::Create("other").transform();
    Sequence& s = tweens::NewSequence();
    // Join starts the move together with the shrink, at 0, and it lasts until 0.2 s. The callback
    // follows there, the interval ends at 0.3 s and the growth at 0.4 s.
    s.Append(tweens::Scale(box, 0.9f, 0.1f).OnComplete([&] { log.push_back("shrunk"); }))
        .Join(tweens::LocalMoveY(other, 1, 0.2f).OnComplete([&] { log.push_back("moved"); }))
        .AppendCallback([&] { log.push_back("callback"); })
        .AppendInterval(0.1f)
        .Append(tweens::Scale(box, 1.0f, 0.1f).OnComplete([&] { log.push_back("grown"); }));
    s.OnStart([&] { log.push_back("start"); }).OnComplete([&] { log.push_back("complete"); });
    EXPECT_NEAR(s.Duration(), 0.4f, 1e-6f);
    Frames(9);  // 0.15 s in
    EXPECT_EQ(box.localScale(), Vector3(0.9f, 0.9f, 0.9f));
    EXPECT_GT(other.localPosition().y, 0.5f);
    RunUntilDone();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "shrunk", "moved", "callback", "grown",
                                             "complete"}));
    EXPECT_EQ(box.localScale(), Vector3::One());
    EXPECT_EQ(other.localPosition().y, 1.0f);
}

TEST_F(TweenTest, KillStopsATweenWithOrWithoutItsCompletion) {
    std::vector<std::string> log;
    Tween& plain = tweens::LocalMoveX(box, 10, 1).SetEase(EaseType::Linear);
    plain.OnComplete([&] { log.push_back("plain complete"); }).OnKill([&] {
        log.push_back("plain kill");
    });
    Camera& camera = GameObject::Create("cam").AddComponent<Camera>();
    Tween& zoom = tweens::OrthoSize(camera, 20, 1);
    zoom.OnComplete([&] { log.push_back("zoom complete"); });
    Frames(30);
    EXPECT_TRUE(tweens::IsTweening(box));
    const float halfway = box.localPosition().x;
    // Kill leaves the box where it is and runs OnKill but not OnComplete, while Complete puts the
    // camera on its end value and runs OnComplete. Both return the number of tweens they ended.
    EXPECT_EQ(tweens::Kill(box), 1);
    EXPECT_EQ(tweens::Complete(camera), 1);
    EXPECT_EQ(camera.orthographicSize, 20.0f);
    Frames(10);
    EXPECT_EQ(box.localPosition().x, halfway);
    EXPECT_FALSE(tweens::IsTweening(box));
    EXPECT_EQ(log, (std::vector<std::string>{"plain kill", "zoom complete"}));
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStands) {
    Transform& scaled = GameObject::Create("scaled").transform();
    tweens::LocalMoveX(box, 1, 0.5f).SetIgnoreTimeScale();
    tweens::LocalMoveX(scaled, 1, 0.5f);
    Time::set_timeScale(0);
    Frames(40);
    EXPECT_EQ(box.localPosition().x, 1.0f);
    EXPECT_EQ(scaled.localPosition().x, 0.0f);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedGoesSilently) {
    bool completed = false;
    tweens::Move(box, {5, 0, 0}, 0.2f).OnComplete([&] { completed = true; });
    Frames(3);
    // Gone after 3 of the tween's 12 frames. The checks below read the flag and the count, not
    // box, which refers to the destroyed transform.
    Destroy(&box.gameObject());
    Frames(30);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens::PlayingCount(), 0u);
}

TEST_F(TweenTest, RotationsTakeTheShortWayUnlessAskedOtherwise) {
    box.set_eulerAngles({0, 350, 0});
    tweens::Rotate(box, {0, 10, 0}, 1).SetEase(EaseType::Linear);
    Frames(30);
    EXPECT_NEAR(box.eulerAngles().y, 0, 0.5f);  // through 360, not back through 180
    RunUntilDone();
    Transform& spinner = GameObject::Create("spinner").transform();
    // Taken the short way, 0 to 360 degrees would be no turn; FastBeyond360 makes it a full one,
    // at 180 halfway.
    tweens::LocalRotate(spinner, {0, 0, 360}, 1, RotateMode::FastBeyond360)
        .SetEase(EaseType::Linear);
    Frames(30);
    EXPECT_NEAR(spinner.localEulerAngles().z, 180, 0.5f);
}

}  // namespace
}  // namespace engine
