/*
 * Runs the three registration functions in turn, so a caller needs only this one.
 */
#include "actors/all_actor_types.hpp"

#include "actors/actor_types.hpp"
#include "actors/animals/animal_types.hpp"
#include "actors/effect_event.hpp"

void RegisterAllActorTypes() {
    EffectEvent::RegisterType();
    RegisterActorTypes();
    RegisterAnimalTypes();
}
