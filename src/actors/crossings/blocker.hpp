#pragma once

#include <string_view>

#include "engine/game_object.hpp"

class Actor;

// A blocker is a trigger object with a light Actor record: tagged "actor" it stops the heavier
// actors that touch it (they give way to it), tagged "Untagged" it is ignored.
namespace crossing {

// Tags the blocker "actor" (block) or "Untagged" (open); a missing blocker is logged and skipped.
void SetBlocking(engine::GameObject* blocker, bool block, std::string_view owner);

// A hearse or carried coffin whose visitor is not a VIP.
bool IsOrdinaryHearse(const Actor& actor);

}  // namespace crossing
