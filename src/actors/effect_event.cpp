/*
 * Shows tear and dust effects at a character's place when its animation fires the matching event.
 * RegisterType ties the event names to the two methods, and Start finds the NPC and Actor at or
 * above this object. A missing owner means no effect.
 */
#include "actors/effect_event.hpp"

#include "actors/actor.hpp"
#include "actors/npc.hpp"
#include "engine/animation_event.hpp"
#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "framework/effect_manager.hpp"

namespace {
constexpr float kStandingTearHeight = 1.25f;
constexpr float kSeatedTearHeight = 0.9f;
}  // namespace

void EffectEvent::Start() {
    npc = gameObject().GetComponentInParent<NPC>();
    actor = gameObject().GetComponentInParent<Actor>();
}

void EffectEvent::ShowTearingEffect(int sit) {
    if (!actor) return;
    engine::Vector3 at = actor->transform().position();
    // With the actor at height 2, tears appear at 2.9 when seated and at 3.25 when standing.
    at.y += sit > 0 ? kSeatedTearHeight : kStandingTearHeight;
    EffectManager::Instance().GetTearingExp(at, transform().rotation());
}

void EffectEvent::ShowDustEffect() {
    if (!npc) return;
    const engine::Transform& staff = npc->transform();
    // Ahead of the staff member along its facing, and half a unit up.
    EffectManager::Instance().CreateDustExp(staff.position() + staff.forward() +
                                            engine::Vector3{0, 0.5f, 0});
}

void EffectEvent::RegisterType() {
    engine::ComponentRegistry::Register<EffectEvent>("EffectEvent");
    // Animation events must carry this exact name; their integer parameter arrives as sit.
    engine::AnimationEventHandlers::Register<EffectEvent>(
        "ShowTearingEffect", [](EffectEvent& e, const engine::AnimationEvent& event) {
            e.ShowTearingEffect(event.intParameter);
        });
    engine::AnimationEventHandlers::Register<EffectEvent>(
        "ShowDustEffect",
        [](EffectEvent& e, const engine::AnimationEvent&) { e.ShowDustEffect(); });
}
