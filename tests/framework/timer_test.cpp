/*
 * Drives Timer with frames stepped by hand and checks on which tick each callback fires. The node
 * manager is fetched before the first frame, and Ticks steps the engine while it watches a counter
 * that the callbacks raise. New and cancelled timers join or leave at the start of a later frame,
 * not in the middle of a walk, so several tests depend on the order in which timers were made.
 */
#include "framework/timer.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/time.hpp"
#include "framework/logic_node_mgr.hpp"

namespace {

class TimerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Frame steps are capped at this value. Steps such as 0.35 must reach the timers whole, or
        // the expected ticks would shift.
        e.time().maximumDeltaTime = 1;
        LogicNodeMgr::Instance();
    }
    // Steps frames of `dt` and returns the 1-based ticks on which `fires` grew.
    std::vector<int> Ticks(int frames, float dt, const int& fires) {
        std::vector<int> at;
        for (int i = 1; i <= frames; ++i) {
            const int before = fires;
            e.StepFrame(dt);
            // A tick is listed once, however often the counter grew in it.
            if (fires > before) at.push_back(i);
        }
        return at;
    }
    engine::Engine e;
};

}  // namespace

TEST_F(TimerTest, FiresWhenTheElapsedTimeExceedsTheDuration) {
    struct Case {
        float duration;
        float dt;
        Timer::TimerMode mode;
        int frames;
        // Worked example: steps of 0.35 reach 0.7 on tick 2, which is not past the duration, so
        // the timer fires on tick 3. The 0.25 loop fires at 0.3 and starts from zero, hence 3, 6,
        // 9; carrying the overshoot would bring the third firing forward to tick 8.
        std::vector<int> fireTicks;
    };
    const std::vector<Case> cases = {
        // Reaching the duration exactly does not complete the cycle.
        {0.7f, 0.35f, Timer::TimerMode::Once, 6, {3}},
        {0.0f, 0.1f, Timer::TimerMode::Once, 3, {1}},
        // The overshoot is dropped and a loop starts again from zero.
        {0.25f, 0.1f, Timer::TimerMode::Loop, 9, {3, 6, 9}},
        {0.25f, 0.1f, Timer::TimerMode::LoopStop, 9, {3}},
    };
    for (const Case& c : cases) {
        int fires = 0;
        auto timer = Timer::DelayTimer(
            c.duration, [&] { ++fires; }, c.mode, true);
        EXPECT_EQ(Ticks(c.frames, c.dt, fires), c.fireTicks)
            << "duration " << c.duration << " mode " << static_cast<int>(c.mode);
        // The callback refers to this pass's counter, so the timer is cancelled and a frame
        // stepped to detach it before the counter goes out of scope.
        timer->Cancel();
        e.StepFrame(0.1f);
    }
}

TEST_F(TimerTest, LoopStopGivesOneCycleForEachReset) {
    int fires = 0;
    auto timer = Timer::DelayTimer(
        0.25f, [&] { ++fires; }, Timer::TimerMode::LoopStop, false);
    Ticks(10, 0.1f, fires);
    EXPECT_EQ(fires, 0);  // never started
    timer->Reset();
    Ticks(10, 0.1f, fires);
    EXPECT_EQ(fires, 1);
    timer->Resume();  // waiting at zero: a full new cycle
    EXPECT_EQ(Ticks(10, 0.1f, fires), std::vector<int>{3});
}

TEST_F(TimerTest, PauseKeepsTheElapsedTimeAndResumeContinues) {
    int fires = 0;
    auto timer = Timer::DelayTimer(
        0.5f, [&] { ++fires; }, Timer::TimerMode::Once, true);
    Ticks(3, 0.125f, fires);
    timer->Pause();
    Ticks(10, 0.125f, fires);
    EXPECT_EQ(fires, 0);
    timer->Resume();
    // The three ticks before the pause left 0.375. The first tick after it reaches 0.5 exactly,
    // which is not enough, and the second passes it.
    EXPECT_EQ(Ticks(5, 0.125f, fires), std::vector<int>{2});
}

TEST_F(TimerTest, TimeScaleZeroStopsTimers) {
    int fires = 0;
    // The returned pointer is dropped, and the timer still runs later on, so callers need to keep
    // it only to control the timer.
    Timer::DelayTimer(
        0.0f, [&] { ++fires; }, Timer::TimerMode::Once, true);
    // Even a zero duration must not fire now: no scaled time passes, and 0 does not exceed 0.
    engine::Time::set_timeScale(0);
    Ticks(5, 0.1f, fires);
    EXPECT_EQ(fires, 0);
    engine::Time::set_timeScale(1);
    Ticks(1, 0.1f, fires);
    EXPECT_EQ(fires, 1);
}

TEST_F(TimerTest, FrameTimersCountTicks) {
    int fires = 0;
    Timer::FrameTimer(
        10, [&] { ++fires; }, Timer::TimerMode::Loop, true);
    // Frame timers fire on reaching their count, unlike delay timers, which must exceed their
    // duration.
    EXPECT_EQ(Ticks(30, 0.02f, fires), (std::vector<int>{10, 20, 30}));
    int single = 0;
    Timer::FrameTimer(
        0, [&] { ++single; }, Timer::TimerMode::Once, true);
    // A count of 0 still waits for the first tick, so it acts like a count of 1.
    EXPECT_EQ(Ticks(3, 0.02f, single), std::vector<int>{1});
}

TEST_F(TimerTest, ProgressRunsFromZeroToOne) {
    std::vector<float> reported;
    Timer::ProgressTimer(
        0.4f, [&](float p) { reported.push_back(p); }, Timer::TimerMode::Once, true);
    for (int i = 0; i < 6; ++i)
        e.StepFrame(0.125f);
    // Six frames but four reports, since the timer ends when it completes. The values are 0.125 /
    // 0.4 = 0.3125, then 0.625 and 0.9375, and the fourth, 1.25, is cut to 1.
    ASSERT_EQ(reported.size(), 4u);
    EXPECT_FLOAT_EQ(reported[0], 0.3125f);
    EXPECT_FLOAT_EQ(reported[2], 0.9375f);
    EXPECT_FLOAT_EQ(reported[3], 1.0f);
}

TEST_F(TimerTest, ATimerMadeInACallbackTicksFromTheNextFrame) {
    std::vector<long long> firedIn;
    std::shared_ptr<Timer> inner;
    Timer::FrameTimer(
        1,
        [&] {
            firedIn.push_back(engine::Time::frameCount());
            inner = Timer::FrameTimer(
                1, [&] { firedIn.push_back(engine::Time::frameCount()); }, Timer::TimerMode::Once,
                true);
        },
        Timer::TimerMode::Once, true);
    for (int i = 0; i < 4; ++i)
        e.StepFrame(0.02f);
    ASSERT_EQ(firedIn.size(), 2u);
    EXPECT_EQ(firedIn[1], firedIn[0] + 1);  // attached at the next frame's step, ticked there
}

TEST_F(TimerTest, AResetInsideTheCallbackCompletesAgainOnTheNextTick) {
    int fires = 0;
    std::shared_ptr<Timer> timer;
    timer = Timer::DelayTimer(
        0.25f,
        [&] {
            if (++fires == 1) timer->Reset();
        },
        Timer::TimerMode::Once, true);
    // A full new cycle would complete on tick 6. A reset made inside the callback completes on the
    // very next tick instead, so it must not be used there to wait out the duration again.
    EXPECT_EQ(Ticks(6, 0.1f, fires), (std::vector<int>{3, 4}));
}

TEST_F(TimerTest, ACancelFromAnotherTimersCallbackTakesEffectAtTheNextFrame) {
    int laterFires = 0;
    // Declared first and captured by reference, because the canceller has to be made, and so
    // ticked, before the timer it cancels.
    std::shared_ptr<Timer> later;
    Timer::FrameTimer(
        1, [&] { later->Cancel(); }, Timer::TimerMode::Once, true);
    later = Timer::FrameTimer(
        1, [&] { ++laterFires; }, Timer::TimerMode::Loop, true);
    e.StepFrame(0.02f);
    EXPECT_EQ(laterFires, 1);  // still ticked after its canceller in the same walk
    e.StepFrame(0.02f);
    EXPECT_EQ(laterFires, 1);
}

TEST_F(TimerTest, CancelAndMissingCallbacks) {
    int fires = 0;
    auto timer = Timer::DelayTimer(
        0.1f, [&] { ++fires; }, Timer::TimerMode::Loop, true);
    // Each step of 0.15 exceeds the duration, so without the cancel every following frame would
    // fire.
    e.StepFrame(0.15f);
    timer->Cancel();
    Ticks(5, 0.15f, fires);
    EXPECT_EQ(fires, 1);

    // A missing callback yields a null pointer and a log line, so a caller must test the result
    // before using it.
    EXPECT_EQ(Timer::DelayTimer(1, nullptr, Timer::TimerMode::Once, true), nullptr);
    EXPECT_TRUE(engine::Logger::ConsoleContains("Timer::DelayTimer-> delayCallBack is Null"));
    EXPECT_EQ(Timer::ProgressTimer(1, nullptr, Timer::TimerMode::Once, true), nullptr);
    EXPECT_TRUE(engine::Logger::ConsoleContains("Timer::ProgressTimer-> progressCallBack is Null"));
    EXPECT_EQ(Timer::FrameTimer(1, nullptr, Timer::TimerMode::Once, true), nullptr);
}
