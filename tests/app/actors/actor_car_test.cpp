#include <gtest/gtest.h>

#include <cmath>

#include "actor_fixture.hpp"
#include "actors/actor_car.hpp"

namespace {

using engine::Vector3;

// A customer with a car whose frame holds the body and one wheel.
struct CarScene {
    ActorScene scene;
    engine::GameObject& carObject = engine::GameObject::Create("Car");
    engine::Transform& frame =
        engine::GameObject::Create("Frame", &carObject.transform()).transform();
    engine::Transform& body = engine::GameObject::Create("Body", &frame).transform();
    engine::Transform& wheel = engine::GameObject::Create("wheel_FR", &frame).transform();
    ActorCar& car = carObject.AddComponent<ActorCar>();
    Actor& actor = scene.MakeActor({});

    CarScene() {
        car.wheels.emplace_back(wheel);
        actor.actorCar = &car;
        actor.actorModel.car = &carObject.transform();
    }
};

TEST(ActorCar, BobsAndSpinsOnlyOnADrivePath) {
    CarScene s;
    s.scene.DrawFrames();
    ActorCar& car = s.car;
    Actor& actor = s.actor;
    engine::Transform& body = s.body;
    s.scene.Frames(1);
    ASSERT_EQ(car.carModel.get(), &body);
    EXPECT_GE(car.shakeTime, 0);
    EXPECT_LE(car.shakeTime, 10);

    actor.SetPath({{0, 0, 1000}}, true, true, true);
    ASSERT_TRUE(car.isDrive);
    s.scene.Frames(10);
    EXPECT_FLOAT_EQ(body.localPosition().y, 0.04f * std::sin(car.shakeTime));
    EXPECT_NEAR(car.wheelAngles, 360 * 10 * ActorScene::kFrame, 1e-3f);

    actor.SetPath({{0, 0, 1000}}, true, false, true);
    EXPECT_FALSE(car.isDrive);
    const Vector3 stopped = body.localPosition();
    const float angle = car.wheelAngles;
    s.scene.Frames(10);
    EXPECT_EQ(body.localPosition(), stopped);
    EXPECT_EQ(car.wheelAngles, angle);
}

// Without a drawing driver the meshes stay as they are, while the car still draws its bob phase
// at its start, so that the random sequence is the same either way.
TEST(ActorCar, StaysStillWhenNothingIsDrawn) {
    CarScene s;
    s.scene.Frames(1);
    const float phase = s.car.shakeTime;
    EXPECT_GE(phase, 0);
    EXPECT_LE(phase, 10);
    s.actor.SetPath({{0, 0, 1000}}, true, true, true);
    s.scene.Frames(10);
    EXPECT_EQ(s.body.localPosition(), Vector3::Zero());
    EXPECT_EQ(s.wheel.localEulerAngles(), Vector3::Zero());
    EXPECT_EQ(s.car.shakeTime, phase);
    EXPECT_EQ(s.car.wheelAngles, 0);
    EXPECT_GT(s.actor.transform().position().z, 0) << "the drive itself goes on";
}

}  // namespace
