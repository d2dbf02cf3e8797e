/*
 * Counts one flow of actors in a zone beyond a crossing and closes or opens that flow's flag on
 * the ZebraCross found above it in Awake. Enter and exit must pass the same Counts test to keep
 * the count balanced. At maxCount the flag is cleared, and Check repeats through CheckLater until
 * there is room.
 */
#include "actors/crossings/traffic_attendant_trigger.hpp"

#include <string>

#include "actors/actor.hpp"
#include "actors/crossings/blocker.hpp"
#include "actors/crossings/zebra_cross.hpp"
#include "engine/log.hpp"
#include "game/layer.hpp"

namespace {
constexpr float kRecheckSeconds = 0.2f;
}  // namespace

void TrafficAttendantTrigger::Awake() {
    zebraCross = gameObject().GetComponentInParent<ZebraCross>();
    if (!zebraCross) engine::LogWarning(gameObject().name() + ": zone has no crossing above it");
}

bool TrafficAttendantTrigger::Counts(engine::Collider& other) const {
    engine::GameObject& object = other.gameObject();
    if (!object.CompareTag(Tag::ACTOR)) return false;
    const Actor* actor = object.GetComponent<Actor>();
    if (!actor) return false;
    if (IsHearse) return crossing::IsOrdinaryHearse(*actor);
    // With CustomerLeave the tag and an Actor component are enough; otherwise the object's name
    // must contain "Corpse".
    return CustomerLeave || object.name().find("Corpse") != std::string::npos;
}

void TrafficAttendantTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!Counts(other)) return;
    ++count;
    if (count != maxCount) return;
    SetFlowOpen(false);
    Check();
}

void TrafficAttendantTrigger::OnTriggerExit(engine::Collider& other) {
    if (!Counts(other)) return;
    --count;
    Check();
}

// Sets only a flag: the blockers change when the crossing next runs ApplyRule.
void TrafficAttendantTrigger::SetFlowOpen(bool open) {
    ZebraCross* cross = zebraCross.get();
    if (!cross) return;
    (IsHearse ? cross->HearseCanGo : cross->CustomerCanGo) = open;
}

void TrafficAttendantTrigger::Check() {
    if (count < maxCount)
        SetFlowOpen(true);
    else
        StartCoroutine(CheckLater());
}

engine::Routine TrafficAttendantTrigger::CheckLater() {
    co_await engine::WaitForSeconds{kRecheckSeconds};
    Check();
}
