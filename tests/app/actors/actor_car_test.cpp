#include <gtest/gtest.h>

#include <cmath>

#include "actor_fixture.hpp"
#include "actors/actor_car.hpp"

namespace {

using engine::Vector3;

TEST(ActorCar, BobsAndSpinsOnlyOnADrivePath) {
    ActorScene scene;
    engine::GameObject& carObject = engine::GameObject::Create("Car");
    engine::Transform& frame =
        engine::GameObject::Create("Frame", &carObject.transform()).transform();
    engine::Transform& body = engine::GameObject::Create("Body", &frame).transform();
    engine::Transform& wheel = engine::GameObject::Create("wheel_FR", &frame).transform();
    ActorCar& car = carObject.AddComponent<ActorCar>();
    car.wheels.emplace_back(wheel);
    Actor& actor = scene.MakeActor({});
    actor.actorCar = &car;
    actor.actorModel.car = &carObject.transform();
    scene.Frames(1);
    ASSERT_EQ(car.carModel.get(), &body);
    EXPECT_GE(car.shakeTime, 0);
    EXPECT_LE(car.shakeTime, 10);

    actor.SetPath({{0, 0, 1000}}, true, true, true);
    ASSERT_TRUE(car.isDrive);
    scene.Frames(10);
    EXPECT_FLOAT_EQ(body.localPosition().y, 0.04f * std::sin(car.shakeTime));
    EXPECT_NEAR(car.wheelAngles, 360 * 10 * ActorScene::kFrame, 1e-3f);

    actor.SetPath({{0, 0, 1000}}, true, false, true);
    EXPECT_FALSE(car.isDrive);
    const Vector3 stopped = body.localPosition();
    const float angle = car.wheelAngles;
    scene.Frames(10);
    EXPECT_EQ(body.localPosition(), stopped);
    EXPECT_EQ(car.wheelAngles, angle);
}

}  // namespace
