// The coffin lift every coffin rises from, one coffin at a time.

#include <string>

#include "actors/actor.hpp"
#include "engine/engine.hpp"
#include "engine/time.hpp"
#include "framework/log.hpp"
#include "venues/arrival/staff_lounge.hpp"

namespace {

constexpr const char* kLiftCoffin = "Coffin/90_coffin_2";
constexpr const char* kCoffinSlot = "90_coffin_2";
constexpr float kRiseSeconds = 1;
constexpr float kResetDelay = 1;
const engine::Vector3 kBelowLift{0, 1.25f, 0};

}  // namespace

void StaffLounge::CoffinRiseAnimation(Actor& corpse) {
    // The routine may wait many frames for its turn, so it gets a checked reference that turns
    // null if the body is destroyed meanwhile.
    StartCoroutine(CoffinRiseAnimation_(engine::Ref<Actor>(&corpse)));
}

engine::GameObject* StaffLounge::GetCoffin(Actor& corpse) {
    const int index = level - 1;
    const engine::GameObject* model =
        index >= 0 && index < static_cast<int>(coffins.size()) ? coffins[index].get() : nullptr;
    engine::Transform* coffin = corpse.actorModel.coffin.get();
    engine::Transform* slot = coffin ? coffin->Find(kCoffinSlot) : nullptr;
    if (!model || !slot) {
        Log::Error("StaffLounge '" + gameObject().name() + "': no coffin model of level " +
                   std::to_string(level) + " or no \"" + kCoffinSlot + "\" on the coffin of '" +
                   corpse.gameObject().name() + "'");
        return nullptr;
    }
    engine::GameObject& copy = engine::Instantiate(*model, slot);
    // Placed at the slot's own origin and rotation, so the copy follows the body's coffin as it
    // moves.
    copy.transform().set_localPosition({});
    copy.transform().set_localRotation(engine::Quaternion::Identity());
    copy.SetActive(true);
    return &copy;
}

engine::Routine StaffLounge::CoffinRiseAnimation_(engine::Ref<Actor> corpse) {
    // Each waiting body runs its own routine and tests the flag once a frame. Nothing suspends
    // between the test and the line that sets the flag, so only one routine can take the lift.
    while (coffinUp)
        co_await engine::NextFrame{};
    coffinUp = true;
    // Resolved after the wait, because the body may have gone while it was queued.
    Actor* body = corpse.get();
    engine::Animator* lift = coffinAnimator.get();
    engine::Ref<engine::Transform> follow = lift ? lift->transform().Find(kLiftCoffin) : nullptr;
    engine::Ref<engine::Transform> coffin = body ? body->actorModel.coffin : nullptr;
    if (body) {
        body->actorState = ActorState::Wait;
        GetCoffin(*body);
    }
    if (!body || !follow || !coffin) {
        Log::Error("StaffLounge '" + gameObject().name() +
                   "': the lift raises no coffin (no body, no coffin or no \"" + kLiftCoffin +
                   "\" on the lift)");
        // Undoes the Wait state and frees the lift; otherwise the body would stand still and the
        // coffins queued behind it would wait forever.
        if (body) body->actorState = ActorState::Walk;
        coffinUp = false;
        co_return;
    }
    coffin->set_position(follow->position() - kBelowLift);
    coffin->set_rotation(follow->rotation());
    lift->Play("Reload");
    // Follows the animated lift for one second of summed frame time, keeping the coffin 1.25 below
    // the lift's own. Both references are tested again after each frame, since either object can
    // vanish during the wait.
    for (float risen = 0; risen < kRiseSeconds;) {
        co_await engine::NextFrame{};
        risen += engine::Time::deltaTime();
        if (!follow || !coffin) break;
        coffin->set_position(follow->position() - kBelowLift);
    }
    // The body walks on as soon as the rise ends, while the lift stays taken for another second
    // until "prepare" has started. One coffin therefore holds it for about two seconds.
    if (Actor* live = corpse.get()) live->actorState = ActorState::Walk;
    co_await engine::WaitForSeconds{kResetDelay};
    if (engine::Animator* live = coffinAnimator.get()) live->Play("prepare");
    coffinUp = false;
}
