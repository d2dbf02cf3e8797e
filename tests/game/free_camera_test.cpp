// The free camera's sticks: the dead zones, the box held per axis, the pitch range, and the pad
// that follows a finger leaving its rim.
#include "game/free_camera.hpp"

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/time.hpp"
#include "engine/transform.hpp"

namespace {

using engine::Vector2;
using engine::Vector3;

// A free camera at the origin looking along +z, flown in a box of x and z in [-1, 1].
struct Rig {
    engine::Engine engine;
    FreeCamera& free = engine::GameObject::Create("FreeCameraTest").AddComponent<FreeCamera>();
    engine::Camera& camera = engine::GameObject::Create("FreeCameraTestRig", &free.transform())
                                 .AddComponent<engine::Camera>();
    float dt = 0;

    Rig() {
        free.FreeCameraObject = &camera;
        free.MoveLimit = {{-1, -1, -1}, {1, 1, 1}};
        free.RotaXLimit = {-10, 60};
        engine.StepFrame(0.05f);
        dt = engine::Time::deltaTime();
        free.SetFreeShow(true);
    }
    Vector3 At() const { return camera.transform().position(); }
};

TEST(FreeCamera, TheMoveStickHasADeadZoneAndTheBoxHoldsEachAxis) {
    const struct {
        Vector2 stick;
        float right, forward;  // the move in units of MoveSpeed x frame time
    } cases[] = {
        {{25, 0}, 0, 0},  // inside 0.3 of the radius
        {{35, 0}, 1, 0},  // full speed whatever the deflection
        {{35, 35}, 0.7071f, 0.7071f},
        {{0, -90}, 0, -1},
        {{10, 80}, 0, 0.9923f},  // x inside the dead zone: only the forward part
    };
    for (const auto& c : cases) {
        Rig rig;
        rig.free.CameraMove(c.stick, 100);
        const float unit = rig.free.MoveSpeed * rig.dt;
        EXPECT_NEAR(rig.At().x, c.right * unit, 1e-4f) << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(rig.At().z, c.forward * unit, 1e-4f) << c.stick.x << "," << c.stick.y;
    }
    Rig rig;
    for (int k = 0; k < 200; ++k)
        rig.free.CameraMove({35, 0}, 100);
    EXPECT_FLOAT_EQ(rig.At().x, 1) << "held at the box";
    rig.free.CameraMove({35, 35}, 100);
    EXPECT_FLOAT_EQ(rig.At().x, 1);
    EXPECT_GT(rig.At().z, 0) << "the other axis still moves";
    EXPECT_FLOAT_EQ(rig.free.nowmove.z, rig.At().z);
}

TEST(FreeCamera, TheTurnStickHasItsOwnDeadZoneAndThePitchItsRange) {
    Rig rig;
    rig.free.CameraRota({0, 15}, 100);  // inside 0.2 of the radius
    EXPECT_FLOAT_EQ(rig.free.nowrota.x, 0);
    rig.free.CameraRota({0, 50}, 100);
    EXPECT_NEAR(rig.free.nowrota.x, -rig.free.RotaSpeed * rig.dt, 1e-5f);
    for (int k = 0; k < 1000; ++k)
        rig.free.CameraRota({0, 50}, 100);
    EXPECT_FLOAT_EQ(rig.free.nowrota.x, -10) << "held at the lowest pitch";
    rig.free.CameraRota({30, 0}, 100);
    EXPECT_NEAR(rig.free.nowrota.y, rig.free.RotaSpeed * rig.dt, 1e-4f);
}

TEST(FreeCamera, ThePadFollowsAFingerPastItsRimAndGoesHome) {
    engine::Engine engine;
    engine::GameObject& padObject = engine::GameObject::Create("FreeRockTestPad");
    engine::RectTransform& pad = padObject.AddComponent<engine::RectTransform>();
    engine::RectTransform& knob =
        engine::GameObject::Create("FreeRockTestKnob", &padObject.transform())
            .AddComponent<engine::RectTransform>();
    pad.set_sizeDelta({200, 200});
    pad.transform().set_position({400, 300, 0});
    FreeRock& rock = padObject.AddComponent<FreeRock>();
    rock.rocker = &knob;
    rock.rockerBg = &pad;
    engine.StepFrame(0.02f);
    ASSERT_FLOAT_EQ(rock.radius, 100);

    engine::PointerEventData press;
    press.position = {400, 300};
    rock.OnPointerDown(press);
    EXPECT_TRUE(rock.IsStart);
    press.position = {480, 300};
    rock.OnDrag(press);
    EXPECT_FLOAT_EQ(pad.transform().position().x, 400) << "inside the rim the pad stays";
    press.position = {540, 300};  // 40 past the rim
    rock.OnDrag(press);
    EXPECT_FLOAT_EQ(pad.transform().position().x, 440);
    EXPECT_FLOAT_EQ(knob.transform().position().x, 540);
    EXPECT_FLOAT_EQ(rock.Stick().x, 100);

    rock.OnEndDrag(press);
    EXPECT_FALSE(rock.IsStart);
    EXPECT_FLOAT_EQ(pad.transform().position().x, 400);
    EXPECT_FLOAT_EQ(knob.transform().position().x, 400);
}

}  // namespace
