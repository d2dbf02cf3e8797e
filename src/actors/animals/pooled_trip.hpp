#pragma once

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/tween/sequence.hpp"
#include "framework/game_object_pool.hpp"

// Ends the timeline of an animal taken from `pool`: a second after its last move the animal goes
// back into the pool, unless `owner`, who holds the pool, is gone by then. The timeline belongs
// to the animal and goes with it when the animal is destroyed.
void ReturnToPoolAfter(engine::Sequence& trip, engine::Component& owner, GameObjectPool& pool,
                       engine::GameObject& animal);
