/*
 * Turns a tap on a pickup's collider into a call to the venue object that owns the pickup. The
 * collider knows its pickup and room only by their place above it in the hierarchy, so the nesting
 * depth in the content must match the step counts used here. A tap that cannot be resolved is
 * logged and has no further effect.
 */
#include "venues/arrival/prop.hpp"

#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "engine/transform.hpp"
#include "framework/log.hpp"
#include "game/game_scene_manager.hpp"
#include "venues/arrival/jewel.hpp"
#include "venues/arrival/pianoplayer.hpp"
#include "venues/arrival/pickup_rules.hpp"
#include "venues/arrival/scene_venue.hpp"

namespace {

// The object `levels` steps above `t`; nothing when the hierarchy is not that deep.
engine::Transform* Above(engine::Transform& t, int levels) {
    // Zero steps give `t` itself. The walk stops at the first missing parent, so asking for too
    // many levels yields null.
    engine::Transform* at = &t;
    for (int i = 0; i < levels && at; ++i)
        at = at->parent();
    return at;
}

}  // namespace

void Prop::RegisterType() {
    engine::ComponentRegistry::Register<Prop>("Prop");
}

void Prop::TriggerEffect() {
    switch (propType) {
        case PropType::Jewel: {
            engine::Transform* relic = Above(transform(), 1);
            engine::Transform* room = Above(transform(), 3);
            // This check covers the relic too: if there is an object three steps up, there is one
            // a single step up.
            if (!room) {
                Log::Warn("Prop '" + gameObject().name() +
                          "': a relic collider sits too shallow "
                          "to name its room");
                return;
            }
            // The digit is handed on as it is read, without a shift to a zero-based index: a room
            // name with '4' as its twelfth character passes 4.
            const std::optional<int> number =
                PickupRules::DigitAt(room->gameObject().name(), kRoomDigit, "Prop: relic room");
            // DigitAt has already logged the bad name.
            if (!number) return;
            if (Jewel* jewel = FindVenue(&GameSceneManager::jewel))
                jewel->GetNoteReward(*number, relic->gameObject());
            else
                Log::Warn("Prop: the scene has no relic drops");
            return;
        }
        case PropType::PianoNote: {
            engine::Transform* note = Above(transform(), 2);
            if (!note) {
                Log::Warn("Prop '" + gameObject().name() + "': a note collider sits too shallow");
                return;
            }
            if (Pianoplayer* pianist = FindVenue(&GameSceneManager::pianoplayer))
                pianist->GetNoteReward(note->gameObject());
            else
                Log::Warn("Prop: the scene has no pianist");
            return;
        }
    }
}
