/*
 * Finds the running world through `World::Current()` and answers from its context, with fixed
 * fallbacks when no world is live; the stored world number comes from the saved preferences
 * instead and needs no live scene.
 */
#include "game/world_context.hpp"

#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"
#include "game/world.hpp"

WorldContext* WorldContext::Current() {
    World* world = World::Current();
    return world ? &world->context() : nullptr;
}

int WorldContext::CurrentWorld() {
    const WorldContext* context = Current();
    return context ? context->worldId : 1;
}

bool WorldContext::GuideRunning() {
    const WorldContext* context = Current();
    return context && context->newbieGuide;
}

int WorldContext::StoredWorld() {
    return StoredNumber::ReadInt(PrefKeys::World, 1, 1, PrefKeys::WorldCount);
}

std::string WorldContext::Label(int worldId) {
    return "World_" + std::to_string(worldId);
}
