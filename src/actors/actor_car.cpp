/*
 * Picks a body transform and a random phase once, then on each driven frame sets the body's height
 * from a sine and gives the wheels one shared angle.
 */
#include "actors/actor_car.hpp"

#include <cmath>

#include "engine/random.hpp"
#include "engine/time.hpp"
#include "engine/video/video_driver.hpp"

void ActorCar::Start() {
    // A carModel already set is kept; without a grandchild it stays empty and Update skips the
    // bob.
    if (!carModel && transform().childCount() > 0 && transform().GetChild(0)->childCount() > 0)
        carModel = transform().GetChild(0)->GetChild(0);
    // A random phase keeps cars that start together from bobbing in step.
    shakeTime = engine::Random::Current().Range(0.0f, 10.0f);
}

void ActorCar::Update() {
    // The bob and the spin move only meshes, which nothing but a drawing driver reads.
    if (!isDrive || !engine::Video::Driver().drawsPixels()) return;
    const float dt = engine::Time::deltaTime();
    shakeTime += 25 * dt;
    if (engine::Transform* body = carModel.get())
        body->set_localPosition({0, 0.04f * std::sin(shakeTime), 0});
    if (wheels.empty()) return;
    wheelAngles += 360 * dt;
    for (const auto& wheel : wheels)
        if (engine::Transform* w = wheel.get()) w->set_localEulerAngles({wheelAngles, 0, 0});
}
