/*
 * Feeds mouse and finger events through the engine's input system and checks which gesture
 * callbacks the polled adapter makes. A frame runs in a fixed order: events are posted, the engine
 * steps, then the adapter is polled once. The callbacks append text to a shared list, so each test
 * compares the whole sequence, extra calls included.
 */
#include "game/user_input.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {

using engine::InputEvent;
using engine::Vector2;
using Kind = InputEvent::Kind;

// A 1080 x 1920 screen with a screen control over its lower left 200 x 200 pixels, and an input
// adapter that writes down its calls.
class UserInputTest : public ::testing::Test {
  protected:
    UserInputTest() {
        auto& canvas = engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>();
        engine::GameObject& button = engine::GameObject::Create("Button", &canvas.transform());
        auto& rect = button.AddComponent<engine::RectTransform>();
        rect.set_sizeDelta({200, 200});
        // Offsets count from the screen centre (540, 960): 540 - 440 and 960 - 860 give 100, and
        // the 200 pixel size covers 0 to 200 on both axes.
        rect.set_anchoredPosition({-440, -860});  // centre (100, 100) on screen
        button.AddComponent<engine::Image>();
    }

    // Builds a callback that records its name and position. The cast drops fractions, so 500.5 is
    // written as 500.
    UserInput::Control Log(const char* what) {
        return [this, what](Vector2 p) {
            calls.push_back(std::string(what) + " " + std::to_string(int(p.x)) + "," +
                            std::to_string(int(p.y)));
        };
    }
    // One frame with the events, then the adapter's poll.
    void Frame(std::vector<InputEvent> events = {}) {
        for (const InputEvent& e : events)
            engine::Input::System().Post(e);
        engine.StepFrame(1.0f / 60.0f);
        input.UserControl();
    }

    // Declared first and so destroyed last, after the adapter and the call list.
    engine::Engine engine;
    std::vector<std::string> calls;
    UserInput input{Log("start"), Log("move"), Log("still"), Log("end")};
};

TEST_F(UserInputTest, TheMouseGivesStartStationaryMoveAndEnd) {
    Frame({InputEvent::Mouse(Kind::MouseDown, {500, 900})});
    Frame();
    Frame();
    Frame({InputEvent::Mouse(Kind::MouseMove, {500.5f, 900})});  // under the 1 pixel threshold
    Frame({InputEvent::Mouse(Kind::MouseMove, {540, 900})});
    Frame({InputEvent::Mouse(Kind::MouseUp, {540, 900})});
    // The button is up by now, so this frame adds no call.
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"start 500,900", "still 500,900", "still 500,900",
                                               "still 500,900", "move 540,900", "end 540,900"}));
}

TEST_F(UserInputTest, APressOverAScreenControlIsNoGesture) {
    Frame({InputEvent::Mouse(Kind::MouseDown, {100, 100})});
    // The press began on the control, so moving off it does not turn it into a gesture.
    Frame({InputEvent::Mouse(Kind::MouseMove, {500, 900})});
    Frame({InputEvent::Mouse(Kind::MouseUp, {500, 900})});
    EXPECT_TRUE(calls.empty());

    // A press beside it is, and its release over the control still ends it.
    Frame({InputEvent::Mouse(Kind::MouseDown, {500, 900})});
    Frame({InputEvent::Mouse(Kind::MouseUp, {100, 100})});
    EXPECT_EQ(calls, (std::vector<std::string>{"start 500,900", "end 100,100"}));
}

TEST_F(UserInputTest, OnlyTheFirstTouchCountsAndNotOverAScreenControl) {
    Frame({InputEvent::Finger(Kind::TouchDown, 1, {500, 900}),
           InputEvent::Finger(Kind::TouchDown, 2, {700, 900})});
    Frame({InputEvent::Finger(Kind::TouchMove, 2, {750, 900})});  // first finger stands still
    Frame({InputEvent::Finger(Kind::TouchMove, 1, {520, 900})});
    // This frame gives neither a move nor a still call, yet the gesture goes on and lifting finger
    // 1 ends it.
    Frame({InputEvent::Finger(Kind::TouchMove, 1, {100, 100})});  // over the control: skipped
    Frame({InputEvent::Finger(Kind::TouchUp, 1, {520, 900})});
    Frame({InputEvent::Finger(Kind::TouchCancel, 2, {750, 900})});
    // With fingers 1 and 2 gone, finger 3 counts as the first. Its cancel, unlike a lift, makes no
    // end call.
    Frame({InputEvent::Finger(Kind::TouchDown, 3, {300, 900})});
    Frame({InputEvent::Finger(Kind::TouchCancel, 3, {300, 900})});
    EXPECT_EQ(calls, (std::vector<std::string>{"start 500,900", "still 500,900", "move 520,900",
                                               "end 520,900", "start 300,900"}));
}

TEST_F(UserInputTest, AnAbsentCallbackIsSkipped) {
    UserInput noStationary{Log("start"), Log("move"), Log("end")};
    engine::Input::System().Post(InputEvent::Mouse(Kind::MouseDown, {500, 900}));
    engine.StepFrame(1.0f / 60.0f);
    noStationary.UserControl();
    // The held button would report still here, but this adapter was built without that callback,
    // so only the start is recorded.
    engine.StepFrame(1.0f / 60.0f);
    noStationary.UserControl();
    EXPECT_EQ(calls, std::vector<std::string>{"start 500,900"});
}

}  // namespace
