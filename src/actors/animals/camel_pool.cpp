/*
 * Sends pooled camels along a route of three marks. Start launches four repeating routines, and
 * each run of Walk takes a camel, puts it on the first mark and builds one sequence of move, turn
 * and move, which ends with the camel's return to the pool.
 */
#include "actors/animals/camel_pool.hpp"

#include "actors/animals/pooled_trip.hpp"
#include "actors/animals/schedule.hpp"
#include "engine/scene_loader.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/log.hpp"

namespace {
// A trip lasts 200 + 2 + 20 s plus the one-second pause, 223 s in all, which is longer than the
// interval. The camel that left at 1 s is back at 224 s, while its schedule sends another at 151
// s, so the pool must supply more than four.
constexpr float kFirstWalks[] = {1, 8, 16, 24};
constexpr float kWalkInterval = 150;
constexpr float kLongWalk = 200, kTurn = 2, kShortWalk = 20;
constexpr std::size_t kMarks = 3;
}  // namespace

void CamelPool::Awake() {
    camelPool = std::make_unique<GameObjectPool>(camel.get());
}

void CamelPool::Start() {
    for (float firstDelay : kFirstWalks)
        StartCoroutine(RepeatEvery(firstDelay, kWalkInterval, [this] { Walk(); }));
}

void CamelPool::Walk() {
    // The size is tested before the marks are indexed, and all this comes before a camel is taken,
    // so a bad setup leaves the pool untouched.
    if (targetposition.size() < kMarks || !targetposition[0] || !targetposition[1] ||
        !targetposition[2]) {
        Log::Warn("CamelPool::Walk-> " + gameObject().name() + " needs three target positions");
        return;
    }
    engine::GameObject* obj = camelPool->GetGameObject();
    if (!obj) return;
    engine::Transform& t = obj->transform();
    t.set_position(targetposition[0]->position());
    // A reused camel still has the heading of its last trip's end.
    t.set_rotation(targetposition[0]->rotation());
    engine::Sequence& trip = engine::tweens::NewSequence();
    trip.Append(engine::tweens::Move(t, targetposition[1]->position(), kLongWalk)
                    .SetEase(engine::EaseType::Linear))
        .Append(engine::tweens::Rotate(t, targetposition[2]->eulerAngles(), kTurn)
                    .SetEase(engine::EaseType::Linear))
        .Append(engine::tweens::Move(t, targetposition[2]->position(), kShortWalk)
                    .SetEase(engine::EaseType::Linear));
    ReturnToPoolAfter(trip, *this, *camelPool, *obj);
}

void CamelPool::RegisterType() {
    engine::ComponentRegistry::Register<CamelPool>("CamelPool");
}
