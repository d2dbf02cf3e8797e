#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/engine.hpp"

namespace engine {
namespace {

struct Host : Component {};

// Records the frame on which each step of a routine ran.
struct Trace {
    std::vector<std::string> steps;
    void Mark(const std::string& what) {
        steps.push_back(what + "@" + std::to_string(Time::frameCount()));
    }
};

Routine Seconds(Trace& t, float s) {
    t.Mark("begin");
    co_await WaitForSeconds{s};
    t.Mark("end");
}

Routine Realtime(Trace& t, float s) {
    co_await WaitForSecondsRealtime{s};
    t.Mark("end");
}

Routine Frames(Trace& t) {
    co_await NextFrame{};
    t.Mark("one");
    co_await NextFrame{};
    t.Mark("two");
}

Routine Fixed(Trace& t, int& fixedSteps) {
    co_await WaitForFixedUpdate{};
    t.Mark("fixed" + std::to_string(fixedSteps));
}

Routine Until(Trace& t, const bool& flag) {
    co_await WaitUntil{[&flag] { return flag; }};
    t.Mark("flag");
}

// A condition that holds a handle is taken by name only: written in place in the co_await, its
// captures would be destroyed twice.
using HoldsHandle = decltype([target = Ref<Host>()] { return !target; });
static_assert(!std::is_constructible_v<WaitUntil, HoldsHandle>);
static_assert(std::is_constructible_v<WaitUntil, const HoldsHandle&>);

// Waits three times on a condition that holds a shared pointer, then on one that holds a handle.
Routine HeldWaits(Trace& t, Ref<Host> target, std::shared_ptr<int> ticks) {
    const auto everyOther = [ticks] { return ++*ticks % 2 == 0; };  // checked on arming too
    const auto gone = [target] { return !target; };
    for (int i = 0; i < 3; ++i) {
        co_await WaitUntil{everyOther};
        t.Mark("tick");
    }
    co_await WaitUntil{gone};
    t.Mark("gone");
}

struct FixedCounter : Component {
    int* steps;
    void FixedUpdate() override { ++*steps; }
};

class RoutineTest : public ::testing::Test {
  protected:
    Engine e;
    Host& host = GameObject::Create("host").AddComponent<Host>();
    Trace t;
};

TEST_F(RoutineTest, WaitForSecondsUsesScaledTime) {
    e.StepFrame(0.1f);                       // frame 1
    host.StartCoroutine(Seconds(t, 0.15f));  // runs to its first wait at once
    e.StepFrame(0.1f);                       // 0.2
    e.time().timeScale = 0.0f;
    e.StepFrame(0.1f);  // time stands still
    e.time().timeScale = 1.0f;
    e.StepFrame(0.1f);  // 0.3: due
    EXPECT_EQ(t.steps, (std::vector<std::string>{"begin@1", "end@4"}));
}

TEST_F(RoutineTest, RealtimeWaitsIgnoreTheTimeScale) {
    e.time().timeScale = 0.0f;
    host.StartCoroutine(Realtime(t, 0.15f));
    e.StepFrame(0.1f);
    e.StepFrame(0.1f);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"end@2"}));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    host.StartCoroutine(Frames(t));
    e.StepFrame(0.0f);
    e.StepFrame(0.0f);
    e.StepFrame(0.0f);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"one@1", "two@2"}));
}

TEST_F(RoutineTest, ZeroSecondsStillYieldsAFrame) {
    host.StartCoroutine(Seconds(t, 0.0f));
    EXPECT_EQ(t.steps.size(), 1u);
    e.StepFrame(0.0f);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"begin@0", "end@1"}));
}

TEST_F(RoutineTest, WaitForFixedUpdateResumesAfterTheNextFixedStep) {
    int steps = 0;
    host.gameObject().AddComponent<FixedCounter>().steps = &steps;
    e.StepFrame(0.0f);
    host.StartCoroutine(Fixed(t, steps));
    e.StepFrame(0.01f);  // no fixed step in this frame
    EXPECT_TRUE(t.steps.empty());
    e.StepFrame(0.01f);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"fixed1@3"}));
}

// Marks its Update and LateUpdate, and in its first Update starts a routine that waits for the
// end of the frame twice.
struct EndOfFrameProbe : Component {
    Trace* t = nullptr;
    Routine TwoFrameEnds() {
        co_await WaitForEndOfFrame{};
        t->Mark("end");
        co_await WaitForEndOfFrame{};
        t->Mark("end");
    }
    void Update() override {
        t->Mark("update");
        if (Time::frameCount() == 1) StartCoroutine(TwoFrameEnds());
    }
    void LateUpdate() override { t->Mark("late"); }
};

TEST_F(RoutineTest, WaitForEndOfFrameResumesAfterTheLateUpdateOfEachFrame) {
    host.gameObject().AddComponent<EndOfFrameProbe>().t = &t;
    e.StepFrame(0.0f);
    e.StepFrame(0.0f);
    e.StepFrame(0.0f);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"update@1", "late@1", "end@1", "update@2",
                                                 "late@2", "end@2", "update@3", "late@3"}));
}

TEST_F(RoutineTest, WaitUntilChecksEachFrame) {
    bool flag = false;
    host.StartCoroutine(Until(t, flag));
    e.StepFrame(0.0f);
    flag = true;
    e.StepFrame(0.0f);
    e.StepFrame(0.0f);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"flag@2"}));
}

// Each copy of a waited condition is destroyed once: the shared pointer is released exactly when
// the routine ends, and the handle outlives the object it names.
TEST_F(RoutineTest, WaitedConditionsHoldHandlesAndSharedPointersAcrossFrames) {
    Host& target = GameObject::Create("target").AddComponent<Host>();
    auto ticks = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = ticks;
    host.StartCoroutine(HeldWaits(t, Ref<Host>(target), std::move(ticks)));
    for (int frame = 0; frame < 8; ++frame)
        e.StepFrame(0.0f);
    EXPECT_FALSE(watch.expired());
    Destroy(&target.gameObject());
    e.StepFrame(0.0f);
    e.StepFrame(0.0f);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"tick@1", "tick@2", "tick@3", "gone@10"}));
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(e.routines().Count(), 0u);
}

TEST_F(RoutineTest, DisablingOrDestroyingTheOwnerStopsItsRoutines) {
    host.StartCoroutine(Seconds(t, 1.0f));
    host.StartCoroutine(Frames(t));
    EXPECT_EQ(e.routines().Count(), 2u);
    host.set_enabled(false);
    EXPECT_EQ(e.routines().Count(), 0u);
    host.set_enabled(true);
    e.RunFor(2.0, 0.1f);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"begin@0"}));

    host.StartCoroutine(Frames(t));
    Destroy(&host.gameObject());
    e.StepFrame(0.0f);
    EXPECT_EQ(e.routines().Count(), 0u);
    e.StepFrame(0.0f);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"begin@0", "one@21"}));
}

TEST_F(RoutineTest, StartingOnAnInactiveComponentGivesNothing) {
    host.gameObject().SetActive(false);
    EXPECT_FALSE(host.StartCoroutine(Frames(t)));
    EXPECT_EQ(e.routines().Count(), 0u);
}

enum class StartIn { Start, Update, FixedUpdate };

// Starts one wait the first time the chosen callback runs and notes the clock there and on waking.
struct WaitTimer : Component {
    StartIn startIn = StartIn::Start;
    bool realtime = false;
    bool started = false;
    float begunAt = -1, endedAt = -1;

    static float Now(bool realtime) {
        return realtime ? Time::realtimeSinceStartup() : Time::time();
    }
    Routine Wait(float seconds) {
        begunAt = Now(realtime);
        if (realtime)
            co_await WaitForSecondsRealtime{seconds};
        else
            co_await WaitForSeconds{seconds};
        endedAt = Now(realtime);
    }
    void StartIfIn(StartIn where) {
        if (where != startIn || started) return;
        started = true;
        StartCoroutine(Wait(1.0f));
    }
    void Start() override { StartIfIn(StartIn::Start); }
    void Update() override { StartIfIn(StartIn::Update); }
    void FixedUpdate() override { StartIfIn(StartIn::FixedUpdate); }
};

TEST(RoutineTiming, AWaitCountsFromTheClockOfTheCallbackThatStartedIt) {
    const float frame = 1.0f / 60.0f;
    const struct {
        const char* label;
        StartIn startIn;
        bool realtime;
    } cases[] = {
        {"scaled, from Start", StartIn::Start, false},
        {"scaled, from Update", StartIn::Update, false},
        {"scaled, from a fixed step", StartIn::FixedUpdate, false},
        {"real time, from Start", StartIn::Start, true},
        {"real time, from Update", StartIn::Update, true},
        {"real time, from a fixed step", StartIn::FixedUpdate, true},
    };
    for (const auto& c : cases) {
        Engine e;
        auto& timer = GameObject::Create("timer").AddComponent<WaitTimer>();
        timer.startIn = c.startIn;
        timer.realtime = c.realtime;
        e.RunFor(1.5, frame);
        ASSERT_GE(timer.endedAt, 0.0f) << c.label;
        // It wakes on the first frame at or past one second after it began.
        const float waited = timer.endedAt - timer.begunAt;
        EXPECT_GE(waited, 1.0f - 1e-4f) << c.label;
        EXPECT_LT(waited, 1.0f + frame - 1e-4f) << c.label;
    }
}

// Counts down in waits of a second and notes the frame of the last.
struct Countdown : Cloneable<Countdown> {
    bool realtime = false;
    long long startFrame = -1, endFrame = -1;
    void Start() override { StartCoroutine(Run(40)); }
    Routine Run(int seconds) {
        startFrame = Time::frameCount();
        for (int left = seconds; left > 0; --left) {
            if (realtime)
                co_await WaitForSecondsRealtime{1};
            else
                co_await WaitForSeconds{1};
        }
        endFrame = Time::frameCount();
    }
};

// Float frame times such as 0.02 s add up to a little less than the time they stand for; a wait
// still ends on the frame that reaches its time, so forty waits of a second take forty seconds.
TEST(RoutineTiming, WaitsInARowTakeTheirTimeAndNoFrameMore) {
    for (const int fps : {50, 60, 10}) {
        for (const bool realtime : {false, true}) {
            Engine e;
            auto& countdown = GameObject::Create("countdown").AddComponent<Countdown>();
            countdown.realtime = realtime;
            e.RunFor(45, 1.0f / static_cast<float>(fps));
            EXPECT_EQ(countdown.endFrame - countdown.startFrame, 40 * fps)
                << fps << " fps" << (realtime ? ", real time" : "");
        }
    }
}

Routine Child(Trace& t) {
    t.Mark("child");
    co_await NextFrame{};
    t.Mark("child done");
}

Routine Parent(Trace& t, Host& host) {
    t.Mark("parent");
    co_await Child(t);
    t.Mark("after child");
    host.StartCoroutine(Frames(t));  // started from inside another routine
    co_await Routine{};              // an empty routine does not wait
    t.Mark("parent done");
}

TEST_F(RoutineTest, AwaitingAnotherRoutineWaitsForItToFinish) {
    host.StartCoroutine(Parent(t, host));
    e.StepFrame(0.0f);
    e.StepFrame(0.0f);
    e.StepFrame(0.0f);
    EXPECT_EQ(t.steps,
              (std::vector<std::string>{"parent@0", "child@0", "child done@1", "after child@1",
                                        "parent done@1", "one@2", "two@3"}));
}

TEST_F(RoutineTest, StopOneRoutineByHandle) {
    RoutineHandle a = host.StartCoroutine(Frames(t));
    host.StartCoroutine(Seconds(t, 0.05f));
    host.StopCoroutine(a);
    e.RunFor(0.1, 0.1f);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"begin@0", "end@1"}));
}

}  // namespace
}  // namespace engine
