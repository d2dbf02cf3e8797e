/*
 * Enters the component classes in the engine's registry, each under a text name. It has to run
 * before scene content that uses those names is loaded.
 */
#include "actors/actor_types.hpp"

#include "actors/actor.hpp"
#include "actors/actor_car.hpp"
#include "actors/crossings/traffic_attendant.hpp"
#include "actors/crossings/traffic_attendant_trigger.hpp"
#include "actors/crossings/zebra_cross.hpp"
#include "actors/crossings/zebra_cross_trigger.hpp"
#include "actors/npc.hpp"
#include "actors/weight_reset_node.hpp"
#include "engine/scene_loader.hpp"

void RegisterActorTypes() {
    // The string is the name content uses, separate from the C++ class name: if a class is
    // renamed, its string must stay, or existing content no longer finds it.
    engine::ComponentRegistry::Register<Actor>("Actor");
    engine::ComponentRegistry::Register<NPC>("NPC");
    engine::ComponentRegistry::Register<ActorCar>("ActorCar");
    engine::ComponentRegistry::Register<WeightResetNode>("WeightResetNode");
    engine::ComponentRegistry::Register<ZebraCross>("ZebraCross");
    engine::ComponentRegistry::Register<ZebraCrossTrigger>("ZebraCrossTrigger");
    engine::ComponentRegistry::Register<TrafficAttendantTrigger>("TrafficAttendantTrigger");
    engine::ComponentRegistry::Register<TrafficAttendant>("TrafficAttendant");
}
