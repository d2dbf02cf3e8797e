/*
 * Steps an Engine by hand and checks what the static Input queries report after each frame. Events
 * reach the InputSystem by Post or from a played InputScript, and show up in the StepFrame that
 * follows. Down and up flags and the wheel delta last one frame, while held state stays until a
 * release arrives.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/input/input.hpp"

namespace engine {
namespace {

TEST(InputTest, ButtonsAndKeysArePressedAndReleasedForOneFrame) {
    Engine engine;
    InputSystem& input = Input::System();
    input.Post(InputEvent::Mouse(InputEvent::Kind::MouseDown, {100, 200}));
    input.Post(InputEvent::Key(KeyCode::Back, true));
    engine.StepFrame(0.016f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Back));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
    // Nothing was posted for this frame, so the down flags drop while the button and key still
    // count as held.
    engine.StepFrame(0.016f);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::Back));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Back));
    input.Post(InputEvent::Mouse(InputEvent::Kind::MouseUp, {110, 200}));
    input.Post(InputEvent::Key(KeyCode::Back, false));
    input.Post(InputEvent::Mouse(InputEvent::Kind::Wheel, {0, 0.1f}));
    engine.StepFrame(0.016f);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Back));
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 0.1f);
    engine.StepFrame(0.016f);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2());
}

TEST(InputTest, AScriptedTouchGoesThroughItsPhasesAtItsTimes) {
    Engine engine;
    InputScript script;
    script.TouchDrag(0.1, 3, {0, 0}, {100, 0}, 0.1, 2);
    Input::System().Play(script);
    std::vector<TouchPhase> phases;
    std::vector<float> deltas;
    // 20 frames of 0.025 s cover 0.5 s, well past the release at 0.2 s, so the checks after the
    // loop see a finished script.
    for (int i = 0; i < 20; ++i) {
        engine.StepFrame(0.025f);
        if (Input::touchCount() == 1) {
            phases.push_back(Input::GetTouch(0).phase);
            deltas.push_back(Input::GetTouch(0).deltaPosition.x);
            EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
        }
    }
    // Down at 0.1, moves at 0.15 and 0.2 with the release: frames at 0.1, 0.125, 0.15, 0.175, 0.2.
    EXPECT_EQ(phases,
              (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                       TouchPhase::Stationary, TouchPhase::Ended}));
    // Two moves split the 100 units into 50 each; the second falls in the release frame, so the
    // Ended touch still carries a delta.
    EXPECT_EQ(deltas, (std::vector<float>{0, 0, 50, 0, 50}));
    EXPECT_FALSE(Input::System().scriptRunning());
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace engine
