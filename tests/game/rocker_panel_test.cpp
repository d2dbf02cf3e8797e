#include "game/rocker_panel.hpp"

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {

using engine::Vector2;

// A base 200 px wide at the screen point (400, 300), with the knob at its centre.
struct Joystick {
    engine::Engine engine;
    RockerPanel& rocker = engine::GameObject::Create("Rocker").AddComponent<RockerPanel>();
    engine::RectTransform& base = Rect("Base", rocker.transform());
    engine::RectTransform& knob = Rect("Knob", base.transform());

    Joystick() {
        base.set_sizeDelta({200, 200});
        base.transform().set_position({400, 300, 0});
        rocker.rockerBg = &base;
        rocker.rocker = &knob;
        engine.StepFrame(0.02f);
    }
    static engine::RectTransform& Rect(const char* name, engine::Transform& parent) {
        engine::GameObject& go = engine::GameObject::Create(name, &parent);
        return go.AddComponent<engine::RectTransform>();
    }
};

TEST(RockerPanel, TheKnobIsHeldWithinTheBasesReach) {
    Joystick j;
    ASSERT_FLOAT_EQ(j.rocker.radius, 100) << "half the base's width";
    const struct {
        Vector2 at;    // screen point asked for
        Vector2 knob;  // the knob's offset from the base's centre after it
    } cases[] = {
        {{400 + 80, 300}, {80, 0}},         // inside: stays
        {{400 + 150, 300}, {100, 0}},       // past the rim: pulled in to 100
        {{400 + 90, 300 + 120}, {60, 80}},  // 150 away on a slant: same direction
        {{400, 300 - 100}, {0, -100}},      // on the rim: held at 100
    };
    for (const auto& c : cases) {
        j.rocker.SetRockerPos(c.at);
        const Vector2 offset = j.knob.anchoredPosition();
        EXPECT_NEAR(offset.x, c.knob.x, 1e-3f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(offset.y, c.knob.y, 1e-3f) << c.at.x << "," << c.at.y;
    }
}

TEST(RockerPanel, ShowingAndHidingSwitchesOnlyThePanel) {
    Joystick j;
    engine::GameObject& panel = engine::GameObject::Create("Panel", &j.rocker.transform());
    panel.SetActive(false);
    j.rocker.panel = &panel;
    j.rocker.isActive = false;
    j.rocker.SetRockerBgPos({10, 20});
    EXPECT_FALSE(panel.activeSelf()) << "an inactive joystick only moves its base";
    EXPECT_EQ(j.base.transform().position(), (engine::Vector3{10, 20, 0}));
    j.rocker.isActive = true;
    j.rocker.SetRockerBgPos({30, 40});
    EXPECT_TRUE(panel.activeSelf());
    j.rocker.HideRocker();
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(j.rocker.gameObject().activeSelf());
}

}  // namespace
