/*
 * Fills the scene with two kinds of birds from one pool. Start places the perched ones, hands them
 * the perches and sets them idle, after which they run themselves. The fly-overs come from two
 * repeating routines; a tween carries those birds across, and ReturnToPoolAfter puts them back for
 * reuse. Awake must run first, since both kinds are taken from the pool it creates.
 */
#include "actors/animals/bird_pool.hpp"

#include "actors/animals/bird.hpp"
#include "actors/animals/pooled_trip.hpp"
#include "actors/animals/schedule.hpp"
#include "engine/random.hpp"
#include "engine/scene_loader.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/log.hpp"

namespace {
constexpr int kPerchedBirds = 6;
constexpr float kPerchScatter = 2;
constexpr float kFlyOverHeight = 10;
// Whole numbers, with both ends included: FlyOver adds 1 to the upper bound it passes to Range.
constexpr int kFlyOverFromX = -149, kFlyOverToX = -100;
constexpr int kFlyOverFromZ = -89, kFlyOverToZ = 10;
constexpr float kFlyOverEndX = 150;
constexpr float kFlyOverDuration = 120;
constexpr float kFirstFlyOver = 10;
constexpr float kFlyOverIntervals[] = {20, 30};
}  // namespace

void BirdPool::Awake() {
    birdPool = std::make_unique<GameObjectPool>(bird.get());
}

void BirdPool::Start() {
    for (int i = 0; i < kPerchedBirds; ++i)
        PerchBird();
    // Both schedules begin at 10 s, one going on at 30, 50 and 70 s and the other at 40 and 70 s,
    // so two birds set off together at 10 s and again at 70 s.
    for (float interval : kFlyOverIntervals)
        StartCoroutine(RepeatEvery(kFirstFlyOver, interval, [this] { FlyOver(); }));
}

void BirdPool::PerchBird() {
    std::vector<engine::Transform*> perches;
    for (const auto& perch : path)
        if (perch) perches.push_back(perch.get());
    if (perches.empty()) {
        Log::Warn("BirdPool::PerchBird-> " + gameObject().name() + " has no perch");
        return;
    }
    engine::GameObject* obj = birdPool->GetGameObject();
    if (!obj) return;
    Bird* perched = obj->GetComponentInChildren<Bird>();
    if (!perched) {
        Log::Warn("BirdPool::PerchBird-> " + obj->name() + " has no Bird");
        return;
    }
    engine::Random& random = engine::Random::Current();
    // Perches are drawn independently, so several birds may get the same one; the scatter of up to
    // 2 units on x and z spreads them out.
    engine::Vector3 at = perches[random.Range(0, static_cast<int>(perches.size()))]->position();
    at.x += random.Range(-kPerchScatter, kPerchScatter);
    at.z += random.Range(-kPerchScatter, kPerchScatter);
    obj->transform().set_position(at);
    perched->path = path;
    // Comes after the placing, because SetIdle records the mover's current position as the start
    // of later hops.
    perched->SetIdle();
}

void BirdPool::FlyOver() {
    engine::GameObject* obj = birdPool->GetGameObject();
    if (!obj) return;
    engine::Random& random = engine::Random::Current();
    float x = static_cast<float>(random.Range(kFlyOverFromX, kFlyOverToX + 1));
    float z = static_cast<float>(random.Range(kFlyOverFromZ, kFlyOverToZ + 1));
    engine::Transform& t = obj->transform();
    t.set_position({x, kFlyOverHeight, z});
    // The same height and z as the start make the flight level and parallel to the x axis. From x
    // = -100 it covers 250 units in 120 s, from -149 it covers 299, so birds differ slightly in
    // speed.
    engine::Vector3 end{kFlyOverEndX, kFlyOverHeight, z};
    t.LookAt(end);
    engine::Sequence& trip = engine::tweens::NewSequence();
    trip.Append(engine::tweens::Move(t, end, kFlyOverDuration).SetEase(engine::EaseType::Linear));
    ReturnToPoolAfter(trip, *this, *birdPool, *obj);
}

void BirdPool::RegisterType() {
    engine::ComponentRegistry::Register<BirdPool>("BirdPool");
}
