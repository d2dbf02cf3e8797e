// The horse carriage's animations: its horses, riders and carriage models at rest and on the move.
#include <string>

#include "actors/animation_name.hpp"
#include "actors/bus.hpp"
#include "actors/npc.hpp"
#include "engine/animator.hpp"
#include "engine/random.hpp"
#include "framework/log.hpp"

namespace {

// These paths start at the driver's transform, the child "Bus", and not at the bus itself.
constexpr const char* kHorses[] = {"Car_Minibus_1/horse/Carrow_Left",
                                   "Car_Minibus_1/horse/Carrow_Right"};
constexpr const char* kRiders = "Car_Minibus_1/rider";
constexpr int kRiderCount = 2;
constexpr const char* kModels = "Car_Minibus_1/Carrow";

// The animator of a part that shows; none for a hidden part or one without an animator.
engine::Animator* ShownAnimator(const engine::Transform* part) {
    // activeInHierarchy is also false when a parent is hidden, so parts of a hidden vehicle model
    // are skipped too.
    if (!part || !part->gameObject().activeInHierarchy()) return nullptr;
    engine::Animator* animator = part->gameObject().GetComponent<engine::Animator>();
    return animator && animator->enabled() ? animator : nullptr;
}

}  // namespace

void Bus::CarriageIdle() {
    PlayCarriage(AnimationName::Idle, true);
}

void Bus::CarriageWalk() {
    PlayCarriage(AnimationName::Walk, false);
}

void Bus::PlayCarriage(const char* state, bool randomStart) {
    const NPC* npc = driver.get();
    // Lets callers use CarriageIdle and CarriageWalk on any bus, with or without a driver.
    if (busType != BusType::Carrow || !npc) return;
    const engine::Transform& body = npc->transform();
    bool complete = true;
    for (const char* path : kHorses) {
        const engine::Transform* horse = body.Find(path);
        // Once false it stays false. A horse that exists but is hidden still counts as present, so
        // hiding one brings no warning.
        complete = complete && horse;
        // Random starts are drawn separately for the horses, so that they do not rest in step;
        // without them both begin at 0 and walk together.
        if (engine::Animator* animator = ShownAnimator(horse))
            animator->Play(state, randomStart ? engine::Random::Current().Value() : 0);
    }
    const engine::Transform* riders = body.Find(kRiders);
    complete = complete && riders && riders->childCount() >= kRiderCount;
    // Bounded by the children present as well, so a lone rider still plays while the carriage
    // counts as incomplete.
    for (int i = 0; riders && i < kRiderCount && i < riders->childCount(); ++i)
        if (engine::Animator* animator = ShownAnimator(riders->GetChild(i))) animator->Play(state);
    // Carriage models are optional: their absence does not affect `complete`.
    if (const engine::Transform* models = body.Find(kModels))
        for (int i = 0; i < models->childCount(); ++i)
            if (engine::Animator* animator = ShownAnimator(models->GetChild(i)))
                animator->Play(state);
    if (complete || carriagePartsReported_) return;
    // The flag belongs to this bus, so its warning appears once, however often the carriage stops
    // and starts.
    carriagePartsReported_ = true;
    Log::Warn("Bus '" + gameObject().name() +
              "': a carriage needs two horses and two riders under its model; the missing ones "
              "stand still");
}
