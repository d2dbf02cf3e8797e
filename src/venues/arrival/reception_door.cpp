/*
 * Plays a door's opening and closing as one tween sequence, restarted on each trigger call from an
 * object tagged actor or npc. Because every call kills the running sequence first, the closing
 * part completes only after the calls stop. The door type picks the railing or the leaves, and the
 * move type picks sliding or swinging.
 */
#include "venues/arrival/reception_door.hpp"

#include "engine/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene_loader.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tweens.hpp"

namespace tw = engine::tweens;

void ReceptionDoor::RegisterType() {
    engine::ComponentRegistry::Register<ReceptionDoor>("ReceptionDoor");
}

void ReceptionDoor::OnTriggerStay(engine::Collider& other) {
    const engine::GameObject& who = other.gameObject();
    if (!who.CompareTag("actor") && !who.CompareTag("npc")) return;
    if (doorType == DoorType::Railing) {
        engine::Transform& railing = transform();
        // Without this kill, the sequences of successive trigger calls would turn the railing at
        // the same time.
        tw::Kill(railing);
        tw::NewSequence()
            .Append(tw::LocalRotate(railing, start, 0.2f))
            .AppendInterval(1)
            .Append(tw::LocalRotate(railing, end, 1))
            .SetTarget(&railing);
        return;
    }
    engine::Transform* left = leftDoor.get();
    engine::Transform* right = rightDoor.get();
    if (doorMoveType == DoorMoveType::Position) {
        // The leaves take opposite signs so that they part: with PostNumber 2.5 the left goes to x
        // = 2.5 and the right to x = -2.5.
        if (left) SlideOpen(*left, PostNumber);
        if (right) SlideOpen(*right, -PostNumber);
    } else {
        if (left) SwingOpen(*left, -90);
        if (right) SwingOpen(*right, 90);
    }
}

// The target is a local position and the return goes to local zero, so a leaf's closed place must
// be its parent's origin.
void ReceptionDoor::SlideOpen(engine::Transform& leaf, float to) const {
    tw::Kill(leaf);
    tw::NewSequence()
        .Append(tw::LocalMove(leaf, engine::Vector3::Right() * to, 0.5f))
        .Append(tw::LocalMove(leaf, {}, 0.5f))
        .SetTarget(&leaf);
}

void ReceptionDoor::SwingOpen(engine::Transform& leaf, float degrees) const {
    tw::Kill(leaf);
    tw::NewSequence()
        .Append(tw::LocalRotate(leaf, {0, degrees, 0}, 0.3f))
        .Append(tw::LocalRotate(leaf, {}, 0.4f))
        .SetTarget(&leaf);
}
