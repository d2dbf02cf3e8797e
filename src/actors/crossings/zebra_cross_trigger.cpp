/*
 * Counts actors entering and leaving a zone and passes the result to the ZebraCross above it.
 * Trigger contacts change the number through Count, and Report hands it over in each fixed step: a
 * side zone tells whether anyone waits, the centre zone which flow is crossing.
 */
#include "actors/crossings/zebra_cross_trigger.hpp"

#include "actors/actor.hpp"
#include "actors/crossings/blocker.hpp"
#include "actors/crossings/zebra_cross.hpp"
#include "engine/log.hpp"
#include "game/layer.hpp"

namespace {
constexpr int kNone = 0;
constexpr int kHearses = 1;
constexpr int kWalkers = 2;
constexpr float kVipWeight = 0.1f;  // VIP visitors weigh this much and never count
}  // namespace

void ZebraCrossTrigger::Awake() {
    zebraCross = gameObject().GetComponentInParent<ZebraCross>();
    if (!zebraCross) engine::LogWarning(gameObject().name() + ": zone has no crossing above it");
}

void ZebraCrossTrigger::Count(engine::Collider& other, int step) {
    if (!other.gameObject().CompareTag(Tag::ACTOR)) return;
    if (IsCenter)
        CountAtCenter(other, step);
    else
        number += static_cast<float>(step);
}

void ZebraCrossTrigger::CountAtCenter(engine::Collider& other, int step) {
    const Actor* actor = other.gameObject().GetComponent<Actor>();
    if (!actor) return;
    // VIP hearses, and walkers weighing 0.1 or less, keep kNone and are not counted.
    int flow = kNone;
    if (actor->IsHearse) {
        if (crossing::IsOrdinaryHearse(*actor)) flow = kHearses;
    } else if (actor->meetWeight > kVipWeight) {
        flow = kWalkers;
    }
    if (flow == kNone) return;
    if (step > 0) {
        // The first flow in owns the centre: a hearse entering while nowtype is 2 is left out.
        if (nowtype != kNone && nowtype != flow) return;
        number += 1;
        nowtype = flow;
    } else if (nowtype == flow) {
        number -= 1;
    }
}

void ZebraCrossTrigger::Report() {
    ZebraCross* cross = zebraCross.get();
    if (!cross) return;
    if (!IsCenter) {
        cross->HaveCustomerRead = number > 0;
        return;
    }
    if (number > 0) {
        cross->IsHaveOneGo = true;
        cross->NowGoType = nowtype;
    } else {
        cross->NowGoType = kNone;
        // The flow is released here, not at the last exit, so the other flow is refused until this
        // report.
        nowtype = kNone;
        cross->IsHaveOneGo = false;
    }
}
