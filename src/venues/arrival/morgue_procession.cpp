// From the risen coffin to the hand-off: the coffin is carried to the doctor, the body is laid
// into it, the family gathers, and the procession sets out to the disposal of the leader's choice.

#include <string>

#include "actors/actor_path.hpp"
#include "engine/log.hpp"
#include "engine/time.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/effect_manager.hpp"
#include "framework/log.hpp"
#include "game/guide_prompt.hpp"
#include "game/speed_manager.hpp"
#include "game/world.hpp"
#include "venues/arrival/church.hpp"
#include "venues/arrival/memorial.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/arrival/staff_lounge.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/choose_bury.hpp"
#include "venues/disposal/port.hpp"

namespace {

// Indexes into actorOutPath, read through GetOutMorguePath. Index 2 is taken as well:
// morgue_queue.cpp uses it for the hearse's way out.
constexpr int kToDoctors = 1, kToGathering = 3, kToProcessionStart = 4, kToCemetery = 0;
constexpr int kToVipGraves = 0, kToFarewell = 1;  // the base's paths
constexpr int kChurchToCemetery = 1;
constexpr float kCoffinSlide = 0.3f;
constexpr float kGatherPoll = 0.1f;
constexpr float kTrailTime = 10;
constexpr float kGuidePromptSeconds = 2;  // game time the coffin waits for the guide's tap
// The same pose as in morgue_queue.cpp, so the doctor holds a body alike on the way from the
// hearse and on the way to the coffin. Change both together.
const engine::Vector3 kInArmsPosition{0, 1.15f, 2.3f};
const engine::Vector3 kInArmsAngles{-87, 0, 0};
const engine::Vector3 kWorldRight{1, 0, 0};

StaffLounge* TheLounge(const engine::Ref<StaffLounge>& own) {
    if (StaffLounge* lounge = own.get()) return lounge;
    return FindVenue(&GameSceneManager::staffLounge);
}

// The callback is copied and the hook emptied before the call, so a hook installed from inside the
// callback survives.
void RunOnce(CallBack<>& hook) {
    if (!hook) return;
    const CallBack<> once = hook;
    hook = nullptr;
    once();
}

void Trail(engine::Transform& who) {
    if (!EffectManager::InstanceNull())
        EffectManager::Instance().GetCharacterTrailExp(who, kTrailTime);
}

}  // namespace

// PutOnMakeup calls this once the bearers are ready. The rest runs as a chain of arrival
// callbacks: LayIntoCoffin, the walk to the gathering point, ActorGather and finally HandOff. The
// dressing room stays taken until the body is in the coffin.
void Morgue::CarryCoffinToDoctor(std::size_t room, Actor& corpse, NPC& doctor) {
    if (engine::Transform* coffin = corpse.actorModel.coffin.get())
        engine::tweens::LocalMove(*coffin, engine::Vector3::Zero(), kCoffinSlide);
    const StaffLounge* lounge = TheLounge(staffLounge);
    // On this leg the team moves at the lounge's RunSpeed; LayIntoCoffin lowers it to Speed once
    // the coffin is loaded. Without a lounge the body keeps the speeds it has.
    if (lounge) corpse.set_AnimatorSpeed(lounge->Speed());
    corpse.SetColliderSizeByCorpse();
    corpse.actorModel.LifterWalkWithLift();
    if (lounge) corpse.walkSpeed = lounge->RunSpeed();
    std::vector<engine::Vector3> path = GetOutMorguePath(kToDoctors);
    // The extra last point is worked out from the final waypoint and the doctor's position, so the
    // stop depends on which room's doctor is waiting. PathPoints returns an empty list for a bad
    // index, and back() must not be called on that.
    if (!path.empty())
        path.push_back(
            ActorPath::ProjectOnPlane(path.back(), doctor.transform().position(), kWorldRight));
    corpse.SetPath(path, true, false, true, 1);

    // The callback runs when the walk ends, long after this call has returned. It therefore
    // captures handles, which can be tested, and not the references passed in.
    const engine::Ref<Morgue> self(this);
    const engine::Ref<Actor> body(&corpse);
    const engine::Ref<NPC> who(&doctor);
    corpse.action += [self, body, who, room] {
        if (Morgue* morgue = self.get()) morgue->LayIntoCoffin(room, body, who);
    };
}

void Morgue::LayIntoCoffin(std::size_t room, engine::Ref<Actor> corpse, engine::Ref<NPC> doctor) {
    Actor* body = corpse.get();
    NPC* doc = doctor.get();
    // With either of them gone the chain cannot go on, so the room is released here; no later step
    // would do it.
    if (!body || !doc) {
        dressingRooms[room].actor = nullptr;
        ActorInOrOutUpdata();
        return;
    }
    body->actorModel.LifterIdleWithLift();
    // The model becomes a child of the doctor and is then posed in his local space, so it travels
    // with him while the body actor stays with the bearers.
    if (engine::Transform* model = body->actorModel.characterModel.get()) {
        model->SetParent(&doc->transform(), false);
        model->set_localPosition(kInArmsPosition);
        model->set_localEulerAngles(kInArmsAngles);
    }
    doc->npcModel.ShowBarrow(doc->transform());
    doc->WalkPath(1, false);
    doc->PlayAnimation("Embrace");

    const engine::Ref<Morgue> self(this);
    // Runs when the doctor reaches the coffin.
    doc->action += [self, corpse, doctor] {
        Morgue* morgue = self.get();
        NPC* doc = doctor.get();
        if (!morgue || !doc) return;
        RunOnce(morgue->CorpseGoInCoffinCallBack);
        doc->WalkPath(1, true);
        doc->PlayAnimation("Embrace");
        // The doctor's way back is arranged before the body is looked at, so he returns to idle
        // and puts the barrow away even if the body has vanished.
        doc->action += [doctor] {
            if (NPC* back = doctor.get()) {
                back->npcState = NPCState::Idle;
                back->PlayAnimation("Idle");
                back->npcModel.HideBarrow();
            }
        };
        Actor* body = corpse.get();
        if (!body) return;
        // The room is freed at this point, while the doctor is still walking back. The next tick
        // may send him out again, which is why FetchBody clears his pending action and path.
        morgue->GetOutAutopsyRoom(*body);
        if (engine::Transform* model = body->actorModel.characterModel.get()) {
            // The model returns to its own actor before it is hidden. Left under the doctor, it
            // would stay tied to him and not to the coffin.
            model->SetParent(&body->transform(), false);
            model->gameObject().SetActive(false);
        }
        if (const StaffLounge* lounge = TheLounge(morgue->staffLounge))
            body->walkSpeed = lounge->Speed();
        body->set_AnimatorSpeed(1);
        body->SetPath(morgue->GetOutMorguePath(kToGathering), true, false, true);
        body->actorModel.LifterWalkWithLift();
        body->isColliderNpc = false;
        if (Actor* leader = body->relatedPerson.get()) leader->isColliderNpc = false;
        body->action += [self, corpse] {
            Morgue* m = self.get();
            Actor* b = corpse.get();
            if (!m || !b) return;
            b->actorModel.LifterIdleWithLift();
            // The wait for the family spans many frames, so it runs as a coroutine on the morgue
            // and not inside this callback.
            m->StartCoroutine(m->ActorGather(corpse));
        };
    };
}

// Holds the coffin at the gathering point until both it and the family's leader have no path left.
// A body without a leader waits for its own path alone.
engine::Routine Morgue::ActorGather(engine::Ref<Actor> corpse) {
    for (;;) {
        const Actor* body = corpse.get();
        if (!body) co_return;
        const Actor* leader = body->relatedPerson.get();
        if (body->PathZero() && (!leader || leader->PathZero())) break;
        co_await engine::WaitForSeconds{kGatherPoll};
    }
    co_await engine::NextFrame{};
    Actor* body = corpse.get();
    if (!body) co_return;
    body->actorModel.LifterWalkWithLift();
    body->SetPath(GetOutMorguePath(kToProcessionStart), false, false, true);
    if (Actor* leader = body->relatedPerson.get()) {
        // The bearers get the leader's demand after SetBury, so a choice made in that call reaches
        // them too. A VIP leader skips the call and keeps the demand already set.
        if (!leader->IsVIP()) ChooseBury::Instance().SetBury(*leader);
        body->actorModel.SetLifterAcotrDemand(leader->actorDemand);
    }
    const engine::Ref<Morgue> self(this);
    body->action += [self, corpse] {
        Morgue* m = self.get();
        if (Actor* b = corpse.get(); m && b) m->HandOff(*b);
    };
    // The path and its callback are in place before the guide's pause, so the procession is ready
    // to move as soon as ActorSpeed rises above 0.
    if (WorldContext::GuideRunning()) co_await GuideProcessionPause(corpse);
}

// Plays the guide's lesson on speeding up in fixed steps: wait for the hook, freeze the actors,
// run the hook, wait until something sets a speed again, freeze once more for the tap prompt, then
// let the actors go at speed 2.
engine::Routine Morgue::GuideProcessionPause(const engine::Ref<Actor>& corpse) {
    co_await engine::WaitUntil{[this] { return static_cast<bool>(newbieGuideTipClickAddSpeed); }};
    SpeedManager::ActorSpeed = 0;
    RunOnce(newbieGuideTipClickAddSpeed);
    // This wait ends when code outside the routine sets ActorSpeed to a value other than 0.
    co_await engine::WaitUntil{[] { return SpeedManager::ActorSpeed != 0; }};
    SpeedManager::ActorSpeed = 0;
    // The tap prompt over the coffin, until the player taps or kGuidePromptSeconds pass.
    if (Actor* body = corpse.get(); body && GuidePrompt::Current()) {
        GuidePrompt::Current()->ShowAddSpeedPrompt(body->transform().position());
        // The timer adds up plain frame time without ActorSpeed, so the freeze does not hold it.
        // The prompt is looked up again each frame because it can disappear during the wait, and a
        // prompt no longer shown ends the loop early.
        for (float waited = 0; waited < kGuidePromptSeconds; waited += engine::Time::deltaTime()) {
            const GuidePrompt* prompt = GuidePrompt::Current();
            if (!prompt || !prompt->AddSpeedPromptShown()) break;
            co_await engine::NextFrame{};
        }
        if (GuidePrompt* prompt = GuidePrompt::Current()) prompt->EndAddSpeedPrompt();
    }
    if (Actor* body = corpse.get()) {
        Trail(body->transform());
        if (Actor* leader = body->relatedPerson.get()) {
            Trail(leader->transform());
            for (const auto& member : leader->actorModel.familys)
                if (Actor* m = member.get()) Trail(m->transform());
        }
        if (body->actorModel.lifters)
            for (const auto& bearer : *body->actorModel.lifters)
                if (Actor* b = bearer.get()) Trail(b->transform());
    }
    // Set on each way through, even if the body or the prompt is gone, because the actors would
    // otherwise stay frozen at 0.
    SpeedManager::ActorSpeed = 2;
}

// Coffin, leader and family get the same points, but the arrival callback hangs on the coffin
// alone; the family's progress does not delay it.
void Morgue::WalkToDisposal(Actor& corpse, Actor& leader, int path, CallBack<> arrived) {
    const std::vector<engine::Vector3> points = GetActorPath(path);
    corpse.SetPath(points, false, false, true, 1);
    leader.SetPath(points, false, false, true, 1);
    leader.actorModel.FamilyFollow(points, false, true, 1);
    corpse.action += arrived;
}

void Morgue::SendTeamHome(Actor& corpse) {
    if (StaffLounge* lounge = TheLounge(staffLounge))
        lounge->BlackMenGoHomeFromCemetery(corpse.actorModel.lifters);
    corpse.actorModel.HideCoffin();
}

// Runs when the coffin reaches the end of the procession-start path. Cremation and port return
// from inside the switch, while both burial demands leave it and are split below into VIP and
// ordinary.
void Morgue::HandOff(Actor& corpse) {
    corpse.actorModel.LifterWalkWithLift();
    Actor* leader = corpse.relatedPerson.get();
    // The disposal is read from the leader, so without one there is no destination. The team is
    // sent back so that its bearers are not tied up.
    if (!leader) {
        Log::Error("Morgue: the coffin of '" + corpse.gameObject().name() +
                   "' has no family; its team goes home");
        SendTeamHome(corpse);
        return;
    }
    // Leader and family take over the coffin's speed so that the group stays together.
    leader->walkSpeed = corpse.walkSpeed;
    for (const auto& member : leader->actorModel.familys)
        if (Actor* m = member.get()) m->walkSpeed = corpse.walkSpeed;

    const engine::Ref<Actor> body(&corpse);
    const engine::Ref<Actor> head(leader);
    switch (leader->actorDemand) {
        // Cremation and port share one walking path and differ in the list entry and in who
        // receives the body on arrival.
        case AcotrDemand::Cremation:
            ChooseBury::Instance().BattalionListAdd(*leader, AcotrDemand::Cremation);
            WalkToDisposal(corpse, *leader, kToFarewell, [body] {
                Actor* b = body.get();
                if (!b) return;
                if (Memorial* rooms = FindVenue(&GameSceneManager::memorial))
                    rooms->IntoCrematorium(*b);
                else
                    Log::Error("Morgue: no farewell rooms for '" + b->gameObject().name() + "'");
            });
            return;
        case AcotrDemand::Port:
            ChooseBury::Instance().BattalionListAdd(*leader, AcotrDemand::Port);
            WalkToDisposal(corpse, *leader, kToFarewell, [body] {
                Actor* b = body.get();
                if (!b) return;
                if (Port* port = FindVenue(&GameSceneManager::port))
                    port->ApplyIntoPort(*b);
                else
                    Log::Error("Morgue: no port for '" + b->gameObject().name() + "'");
                b->actorModel.LifterIdleWithLift();
            });
            return;
        case AcotrDemand::Burial:
        case AcotrDemand::SubsidiaryBurial:
            break;
        default:
            // No venue takes it: the coffin would stand here with its team for good, and the
            // lounge would drain. Burial at the cemetery is always open.
            Log::Error("Morgue: the family of '" + corpse.gameObject().name() +
                       "' asked for the unknown disposal " +
                       std::to_string(static_cast<int>(leader->actorDemand)) +
                       "; it goes to burial at the cemetery");
            // The demand is corrected on the leader and on the bearers, so that both agree on
            // burial. GetOutAutopsyRoom changes nothing if the room was already given back.
            leader->actorDemand = AcotrDemand::Burial;
            corpse.actorModel.SetLifterAcotrDemand(AcotrDemand::Burial);
            GetOutAutopsyRoom(corpse);
            break;
    }
    // A VIP's family walks with the coffin along the base's path. An ordinary family goes a
    // separate way, along the church's path, while the coffin takes the morgue's.
    if (leader->IsVIP()) {
        WalkToDisposal(corpse, *leader, kToVipGraves, [body] {
            Actor* b = body.get();
            if (!b) return;
            if (Cemetery* cemetery = FindVenue(&GameSceneManager::cemetery))
                cemetery->IntoVipCemeterySeat(*b);
            else
                Log::Error("Morgue: no cemetery for the VIP '" + b->gameObject().name() + "'");
        });
        return;
    }
    std::vector<engine::Vector3> walk;
    if (const Church* church = FindVenue(&GameSceneManager::church))
        walk = church->GetOutChurchPath(kChurchToCemetery);
    leader->SetPath(walk, false, false, true, 1);
    // The relatives' old paths are cleared before they are told to follow the new one.
    leader->actorModel.FaimlyPathClear();
    leader->actorModel.FamilyFollow(walk, false, true, 1);
    corpse.SetPath(GetOutMorguePath(kToCemetery), false, false, true, 1);
    const engine::Ref<Morgue> self(this);
    corpse.action += [self, body, head] {
        Actor* b = body.get();
        if (!b) return;
        b->actorModel.LifterIdleWithLift();
        Actor* l = head.get();
        Cemetery* cemetery = FindVenue(&GameSceneManager::cemetery);
        // The cemetery receives the leader and not the body, so both must still exist. Otherwise
        // the bearers are released and the coffin hidden.
        if (l && cemetery) {
            cemetery->GetIntoCemetery(*l);
            return;
        }
        Log::Error("Morgue: no cemetery to bury '" + b->gameObject().name() +
                   "'; its team goes home");
        if (Morgue* m = self.get()) m->SendTeamHome(*b);
    };
}
