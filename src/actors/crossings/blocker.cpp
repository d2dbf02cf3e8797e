/*
 * Holds or releases traffic through the blocker's tag alone, and tells ordinary hearses from those
 * whose visitor is a VIP.
 */
#include "actors/crossings/blocker.hpp"

#include <string>

#include "actors/actor.hpp"
#include "engine/log.hpp"
#include "game/layer.hpp"

namespace crossing {

void SetBlocking(engine::GameObject* blocker, bool block, std::string_view owner) {
    if (!blocker) {
        engine::LogWarning(std::string(owner) + ": blocker object missing, tag left as is");
        return;
    }
    blocker->set_tag(block ? Tag::ACTOR : "Untagged");
}

bool IsOrdinaryHearse(const Actor& actor) {
    if (!actor.IsHearse) return false;
    // A hearse with no related person counts as ordinary.
    const Actor* visitor = actor.relatedPerson.get();
    return !visitor || !visitor->IsVIP();
}

}  // namespace crossing
