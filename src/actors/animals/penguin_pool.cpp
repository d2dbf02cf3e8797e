/*
 * Sends pooled penguins along one fixed line. Four repeating routines call Walk, which resets a
 * penguin to the start, moves it by tween and leaves its return to ReturnToPoolAfter.
 */
#include "actors/animals/penguin_pool.hpp"

#include "actors/animals/pooled_trip.hpp"
#include "actors/animals/schedule.hpp"
#include "engine/scene_loader.hpp"
#include "engine/transform.hpp"
#include "engine/tween/tweens.hpp"

namespace {
constexpr float kFirstWalks[] = {1, 1.5f, 2, 2.5f};
constexpr float kWalkInterval = 50;
constexpr engine::Vector3 kFrom{105, 1, -200};
constexpr engine::Vector3 kTo{105, 1, 100};
// The line is 300 units long, so penguins walk at 1.5 units per second. A trip outlasts several 50
// s intervals, and penguins of one schedule follow each other 75 units apart.
constexpr float kWalk = 200;
}  // namespace

void PenguinPool::Awake() {
    penguinPool = std::make_unique<GameObjectPool>(penguin.get());
}

void PenguinPool::Start() {
    for (float firstDelay : kFirstWalks)
        StartCoroutine(RepeatEvery(firstDelay, kWalkInterval, [this] { Walk(); }));
}

void PenguinPool::Walk() {
    engine::GameObject* obj = penguinPool->GetGameObject();
    if (!obj) return;
    engine::Transform& t = obj->transform();
    t.set_position(kFrom);
    // Must follow set_position, as the direction is taken from where the penguin stands.
    t.LookAt(kTo);
    engine::Sequence& trip = engine::tweens::NewSequence();
    trip.Append(engine::tweens::Move(t, kTo, kWalk).SetEase(engine::EaseType::Linear));
    ReturnToPoolAfter(trip, *this, *penguinPool, *obj);
}

void PenguinPool::RegisterType() {
    engine::ComponentRegistry::Register<PenguinPool>("PenguinPool");
}
