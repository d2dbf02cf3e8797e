// The frame counter: the frames of each half second shown as frames a second.
#include "devtools/fps_counter.hpp"

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/time.hpp"

namespace {

TEST(FPSCounter, AHalfSecondsFramesShowAsFramesASecond) {
    engine::Engine engine;
    FPSCounter& counter = engine::GameObject::Create("Fps").AddComponent<FPSCounter>();
    counter.Begin(10);
    ASSERT_TRUE(counter.m_Text) << "a label added when missing";
    for (int k = 1; k < 30; ++k)
        counter.Count(10 + k * 0.0165);  // 29 frames inside the period
    EXPECT_EQ(counter.m_Text->text(), "");
    counter.Count(10.51);  // the 30th ends it
    EXPECT_EQ(counter.m_Text->text(), "60 FPS");
    for (int k = 0; k < 7; ++k)
        counter.Count(10.6 + k * 0.07);  // 7 frames, the last past 11.0
    EXPECT_EQ(counter.m_Text->text(), "14 FPS");
    EXPECT_DOUBLE_EQ(counter.m_FpsNextPeriod, 11.5);

    counter.Hide();
    EXPECT_FALSE(counter.gameObject().activeSelf());
    counter.Show();  // a fresh period from now
    EXPECT_TRUE(counter.gameObject().activeSelf());
    EXPECT_DOUBLE_EQ(counter.m_FpsNextPeriod, engine::Time::realtimeSinceStartup() + 0.5);
}

}  // namespace
