/*
 * Closes a trip's sequence with a pause and a callback that hands the animal back.
 */
#include "actors/animals/pooled_trip.hpp"

#include "engine/transform.hpp"

namespace {
constexpr float kPauseBeforeReturn = 1;
}  // namespace

void ReturnToPoolAfter(engine::Sequence& trip, engine::Component& owner, GameObjectPool& pool,
                       engine::GameObject& animal) {
    trip.AppendInterval(kPauseBeforeReturn)
        .AppendCallback([owner = engine::Ref<engine::Component>(owner), &pool,
                         animal = engine::Ref<engine::GameObject>(animal)] {
            // `pool` is a plain reference into the owner, so the owner is checked before the pool
            // is touched.
            if (owner && animal) pool.RemoveGameObject(*animal);
        });
    trip.SetTarget(&animal.transform());
}
