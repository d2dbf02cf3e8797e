/*
 * Trigger contacts keep a running count of hearses, and the count decides the blocker's tag.
 * Reaching maxCount blocks, then Check either opens the blocker or starts a wait that calls Check
 * again, so the loop ends once the count is below maxCount.
 */
#include "actors/crossings/traffic_attendant.hpp"

#include "actors/actor.hpp"
#include "actors/crossings/blocker.hpp"
#include "engine/log.hpp"
#include "engine/transform.hpp"
#include "game/layer.hpp"

namespace {
constexpr float kRecheckSeconds = 0.2f;
}  // namespace

void TrafficAttendant::Start() {
    // Without a child, region stays empty, and SetBlocking then logs and does nothing.
    if (transform().childCount() == 0) {
        engine::LogWarning(gameObject().name() + ": counter has no blocker child");
        return;
    }
    region = &transform().GetChild(0)->gameObject();
}

bool TrafficAttendant::Counts(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (!object.CompareTag(Tag::ACTOR)) return false;
    const Actor* actor = object.GetComponent<Actor>();
    return actor && actor->IsHearse;
}

void TrafficAttendant::OnTriggerEnter(engine::Collider& other) {
    if (!Counts(other)) return;
    ++count;
    // Equality, not >=: with maxCount 4 the fourth hearse blocks, and a fifth changes only the
    // count.
    if (count != maxCount) return;
    crossing::SetBlocking(region.get(), true, gameObject().name());
    Check();
}

void TrafficAttendant::OnTriggerExit(engine::Collider& other) {
    if (!Counts(other)) return;
    --count;
    Check();
}

void TrafficAttendant::Check() {
    if (count < maxCount)
        crossing::SetBlocking(region.get(), false, gameObject().name());
    else
        StartCoroutine(CheckLater());
}

engine::Routine TrafficAttendant::CheckLater() {
    co_await engine::WaitForSeconds{kRecheckSeconds};
    Check();
}
