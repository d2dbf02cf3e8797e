#include "buildings/upgrade_btn.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "devtools/gm.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/input/input.hpp"

namespace {

using engine::InputEvent;

// A held upgrade button on 0.02 s frames, one fixed step each; records the step of every click.
class HeldButton : public ::testing::Test {
  public:
    void SetUp() override {
        UpgradeBtn::mouseDown = false;
        GM::companyUpLevel = false;
        button.onClick.AddListener([this] { clicks.push_back(step); });
        engine.StepFrame(kStep);  // starts the button
        ASSERT_EQ(repeater.button.get(), &button);
    }
    void TearDown() override {
        UpgradeBtn::mouseDown = false;
        GM::companyUpLevel = false;
    }
    void Press() {
        engine::PointerEventData data;
        repeater.OnPointerDown(data);
        step = 0;
        clicks.clear();
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            ++step;
            engine.StepFrame(kStep);
        }
    }

    static constexpr float kStep = 0.02f;
    engine::Engine engine;
    engine::GameObject& object = engine::GameObject::Create("UpgradeButton");
    engine::Button& button = object.AddComponent<engine::Button>();
    UpgradeBtn& repeater = object.AddComponent<UpgradeBtn>();
    int step = 0;
    std::vector<int> clicks;
};

// Nothing for the first 0.5 s; then intervals of 0.15 / s, s = 1, 1.1, ... up to 2, each a due
// repeat seen at the first step after its time has run out.
TEST_F(HeldButton, RepeatsAfterHalfASecondEverFaster) {
    Press();
    Steps(96);
    const std::vector<int> expected{26, 33, 40, 46, 52, 57, 62, 67, 72, 76, 80, 84, 88, 92, 96};
    EXPECT_EQ(clicks, expected);
    EXPECT_FLOAT_EQ(repeater.offsetCDSpeed, 2.0f) << "the ceiling holds";

    // A release anywhere stops at once; a new press starts the wait again.
    engine.Subsystem<engine::InputSystem>().Post(
        InputEvent::Mouse(InputEvent::Kind::MouseDown, {5, 5}));
    Steps(1);
    engine.Subsystem<engine::InputSystem>().Post(
        InputEvent::Mouse(InputEvent::Kind::MouseUp, {5, 5}));
    Steps(1);
    EXPECT_FALSE(UpgradeBtn::mouseDown);
    const std::size_t count = clicks.size();
    Steps(20);
    EXPECT_EQ(clicks.size(), count);
    Press();
    Steps(26);
    EXPECT_EQ(clicks, std::vector<int>{26});
}

// An interval shorter than a step clicks several times in that step.
TEST_F(HeldButton, ShortIntervalsClickSeveralTimesInOneStep) {
    repeater.exitCD = 0.005f;
    Press();
    Steps(27);
    // 0.02 / 0.005 = 4 clicks at s = 1, then 0.022 / 0.005 = 4.4, rounded to 4.
    EXPECT_EQ(clicks, (std::vector<int>{26, 26, 26, 26, 27, 27, 27, 27}));
}

TEST_F(HeldButton, DeveloperSwitchAddsTwentyClicksEveryStep) {
    GM::companyUpLevel = true;
    Press();
    Steps(2);
    EXPECT_EQ(clicks.size(), 40u) << "before the half-second wait too";
}

}  // namespace
