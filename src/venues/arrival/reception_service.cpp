// The desk service of the reception hall, its VIP desk and the display of its desk staff.

#include <algorithm>
#include <optional>
#include <string>

#include "engine/log.hpp"
#include "engine/time.hpp"
#include "framework/effect_manager.hpp"
#include "framework/resources_channel.hpp"
#include "framework/saturating.hpp"
#include "game/speed_manager.hpp"
#include "game/world.hpp"
#include "venues/arrival/church.hpp"
#include "venues/arrival/high_way.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/service_bar.hpp"
#include "venues/visit_tally.hpp"

namespace {

// Only the popup depends on the effect manager. The money is paid separately by Pay, so a missing
// manager costs no income.
void ShowProfit(engine::Vector3 at, int amount, bool vip) {
    if (!EffectManager::InstanceNull()) EffectManager::Instance().ShowProfitExp(at, amount, vip, 4);
}

// Without a current world there is no wallet, so the amount is only written to the log and not
// credited.
void Pay(int amount, const std::string& channel) {
    if (World* world = World::Current())
        world->wallet().AddMoney(amount, channel, true);
    else
        engine::LogWarning("Reception: no game controller to pay " + std::to_string(amount) +
                           " on " + channel);
}

// A seat without a bar is allowed; the call then does nothing.
void ShowBar(const SeatActor& seat, bool on) {
    if (engine::Transform* bar = seat.bar.get()) bar->gameObject().SetActive(on);
}

// The point a payment pops up from: the desk's bar, else above its seat.
engine::Vector3 BarPosition(const SeatActor& seat, engine::Vector3 barPoint) {
    if (const engine::Transform* bar = seat.bar.get()) return bar->position();
    if (const engine::Transform* place = seat.seat.get()) return place->position() + barPoint;
    return barPoint;
}

constexpr float kVipCarDriverSpeed = 10;

// The VIP car's own driver takes the car away along the road; the VIP stays at the desk. A car
// without a driver stays where it stopped.
void SendVipCarAway(const Actor& vip, const HighWay& road) {
    const engine::Transform* car = vip.actorModel.car.get();
    // A missing car and a car without an NPC component both end in a null driver, so one check
    // covers the two cases.
    NPC* driver = car ? car->gameObject().GetComponent<NPC>() : nullptr;
    if (!driver) {
        engine::LogWarning("Reception: the car of the VIP '" + vip.gameObject().name() +
                           "' has no driver; it stays");
        return;
    }
    driver->walkSpeed = kVipCarDriverSpeed;
    driver->SetPath(road.GetActorPath(HighWay::kVipCarAwayRoute), false);
}

}  // namespace

// A negative index means the VIP desk, and an index past the open desks gives null. The pointer
// goes into the seatActors vector and may dangle once a desk is added, so Wait asks again after
// each suspension instead of keeping it.
ReceptionSeat* Reception::DeskOf(int desk) {
    if (desk < 0) return &vipReceptionSeat;
    if (desk >= static_cast<int>(seatActors.size())) return nullptr;
    return &seatActors[static_cast<std::size_t>(desk)];
}

// Runs one visitor from the desk to the church: wait for staff, serve, take payment, perhaps visit
// the flower stand, then retry until the church accepts. The path and the actor reference are
// taken by value because the routine outlives the call. The visitor can disappear during any
// suspension, so its raw pointer is fetched again before use.
engine::Routine Reception::Wait(int desk, engine::Ref<Actor> actor, int queue,
                                std::vector<engine::Vector3> outReceptionPath, bool vip) {
    // Looks the clerk up on each call, so one who is replaced or removed while the routine sleeps
    // is noticed.
    const auto staff = [this, desk]() -> NPC* {
        const ReceptionSeat* seat = DeskOf(desk);
        return seat && !seat->npcList.empty() ? seat->npcList.front().get() : nullptr;
    };
    // This inner routine reads its captures from the closure held in Wait's frame, so it has to be
    // awaited here and must not outlive that frame.
    const auto holdWhileChurchFull = [&staff]() -> engine::Routine {
        while (Church::full) {
            if (NPC* npc = staff()) npc->ShowEmoji(EmojiType::Seat);
            co_await engine::WaitForSeconds{1};
        }
    };

    // Service cannot begin at a desk without a clerk or with an inactive one; the visitor waits
    // here until both conditions hold. Passing this point also proves that DeskOf(desk) is not
    // null, which the later dereferences rely on, so open desks must not be removed meanwhile.
    co_await engine::WaitUntil{[&staff] {
        const NPC* npc = staff();
        return npc && npc->gameObject().activeInHierarchy();
    }};
    if (NPC* npc = staff()) npc->WorkAnimation();
    // The duration is fixed here, so an upgrade during the service counts from the next visitor
    // on. While the guide runs, it is 3 seconds whatever the desk's level.
    const float serviceTime = WorldContext::GuideRunning() ? 3 : DeskOf(desk)->waitTime;

    co_await holdWhileChurchFull();
    if (NPC* npc = staff()) npc->SetEmojiPostion({0, 5, 0});
    ShowBar(*DeskOf(desk), true);
    for (float remaining = serviceTime; remaining > 0;) {
        co_await engine::NextFrame{};
        // serviceSpeed scales the countdown: a 10 second service at speed 2 takes 5 seconds. With
        // 4 left of 10 the bar shows 0.6, and the max below keeps an overshooting last frame at
        // exactly 1. A service time of zero skips the loop, so nothing is divided by it.
        remaining -= engine::Time::deltaTime() * SpeedManager::serviceSpeed;
        if (const ReceptionSeat* seat = DeskOf(desk))
            service_bar::Fill(seat->bar, 1 - std::max(remaining, 0.0f) / serviceTime);
    }
    ShowBar(*DeskOf(desk), false);
    // The counters and the callback come before the visitor is looked up, so they do not depend on
    // it still existing.
    receptionActorCount_Day = SaturatingIncrement(receptionActorCount_Day);
    receptionActorCount_Total = SaturatingIncrement(receptionActorCount_Total);
    SaveCounters();
    if (callBack) {
        // The callback is copied and cleared before it runs, so it can register a new one for the
        // next service without that being wiped afterwards.
        const CallBack<> once = callBack;
        callBack = nullptr;
        once();
    }

    Actor* visitor = actor.get();
    if (!visitor) {
        // The vanished visitor can no longer be found by identity, so every dead reference is
        // dropped from its queue. The VIP has queue -1 and nothing to drop.
        if (queue >= 0)
            std::erase_if(actors[static_cast<std::size_t>(queue)],
                          [](const engine::Ref<Actor>& a) { return !a; });
        co_return;
    }
    const std::string prefix = ResourcesChannel::GetVIP(vip);
    const int ratio = visitor->GetProfitRatio();
    // The visitor's ratio multiplies the desk's income: a charge of 100 after ReceptionCharge with
    // ratio 2 shows, pays and tallies 200.
    const int deskIncome = ReceptionCharge(DeskOf(desk)->charge) * ratio;
    ShowProfit(BarPosition(*DeskOf(desk), barPoint), deskIncome, vip);
    Pay(deskIncome, prefix + ResourcesChannel::Reception);
    VisitTally::Served(VisitTally::Reception, deskIncome);
    if (NPC* npc = staff()) npc->SetEmojiPostion({0, 3, 0});
    // The church may have filled up during the service, so it is checked a second time before the
    // visitor leaves the desk.
    co_await holdWhileChurchFull();

    if (!(visitor = actor.get())) co_return;
    if (BuyFlower()) {
        // Route 4 begins at the flower stand. Only its first point is used to walk there; the
        // whole route is walked after the purchase.
        const std::vector<engine::Vector3> toStand = GetActorPath(4);
        if (!toStand.empty()) {
            visitor->SetPath(toStand.front(), false, false, false);
            visitor->actorModel.FamilyFollow({toStand.front()}, false, false, 1);
        }
        visitor->actorBehavior = ActorBehavior::Flower;
        // Arrival resets the behaviour to Nothing, which is what ends the polling loop further
        // down. The action holds a reference rather than a pointer because the visitor may be gone
        // by then.
        visitor->action += [actor] {
            Actor* arrived = actor.get();
            if (!arrived) return;
            arrived->actorBehavior = ActorBehavior::Nothing;
            arrived->OpenCollider();
            arrived->actorModel.FaimlyOpenCollider();
        };
    } else {
        visitor->SetPath(outReceptionPath, false, false, false);
        visitor->actorModel.FamilyFollow(outReceptionPath, false, false, 1);
        visitor->actorBehavior = ActorBehavior::Nothing;
    }
    visitor->PlayAnimation("Walk");
    visitor->actorModel.FaimlyPlayAnimation("Walk");

    co_await engine::NextFrame{};
    // Polls once a second until the arrival action clears Flower. A visitor on the exit path
    // already has Nothing and passes straight through.
    while ((visitor = actor.get()) && visitor->actorBehavior == ActorBehavior::Flower)
        co_await engine::WaitForSeconds{1};
    if (!visitor) co_return;
    if (BuyFlower()) {
        ShowBar(flowerReceptionSeat, true);
        for (float remaining = flowerReceptionSeat.waitTime; remaining > 0;) {
            co_await engine::NextFrame{};
            // This countdown uses plain frame time; unlike the desk's, it is not scaled by
            // serviceSpeed.
            remaining -= engine::Time::deltaTime();
            service_bar::Fill(flowerReceptionSeat.bar,
                              1 - std::max(remaining, 0.0f) / flowerReceptionSeat.waitTime);
        }
        ShowBar(flowerReceptionSeat, false);
        if (!(visitor = actor.get())) co_return;
        visitor->ShowFlower();
        visitor->actorModel.FaimlyShowFlower();
        // The charge is read at the moment of sale, so an upgrade made while the visitor was
        // walking or waiting already counts.
        const int flowerIncome = FlowerCharge(flowerCharge) * visitor->GetProfitRatio();
        if (const NPC* seller = flowersNpc.get())
            ShowProfit(seller->transform().position() + engine::Vector3{0, 3, 0}, flowerIncome,
                       vip);
        // Payment does not depend on the seller: without one only the popup is skipped.
        Pay(flowerIncome, prefix + ResourcesChannel::ReceptionFlower);
        VisitTally::Served(VisitTally::FlowerStand, flowerIncome);
        co_await engine::WaitForSeconds{0.1f};
        if (!(visitor = actor.get())) co_return;
        const std::vector<engine::Vector3> fromStand = GetActorPath(4);
        visitor->SetPath(fromStand, false, false, false);
        visitor->actorModel.FamilyFollow(fromStand, false, false, 1);
    }

    // The loop below retries every second without limit, so the flag keeps a missing church to one
    // log line per visitor.
    bool missingChurchLogged = false;
    for (;;) {
        if (!(visitor = actor.get())) co_return;
        Church* church = FindVenue(&GameSceneManager::church);
        if (church && church->ApplyIntoChurch(*visitor)) break;
        if (!church && !missingChurchLogged) {
            engine::LogWarning("Reception: no church for '" + visitor->gameObject().name() + "'");
            missingChurchLogged = true;
        }
        co_await engine::WaitForSeconds{1};
    }
    // The visitor keeps its place in the desk's queue until the church has accepted it, so it
    // still counts there while it waits. The VIP is in no queue.
    if (queue >= 0) RemoveFromQueue(*visitor, queue);
    // The body is handed over only after the church has taken the visitor. Without a morgue it
    // stays where it is and a warning is logged.
    if (Actor* body = visitor->relatedPerson.get()) {
        if (Morgue* morgue = FindVenue(&GameSceneManager::morgue))
            morgue->MorgueDoorwayQueue(*body, vip);
        else
            engine::LogWarning("Reception: no morgue for the body '" + body->gameObject().name() +
                               "'");
    }
    if (NPC* npc = staff()) npc->IdleAnimation();
}

// Sends the VIP along route 0 and the family along routes from 2 up; route 1 is the later way out.
// The charge and service time are computed anew on each arrival, so they reflect the desks as they
// are now.
void Reception::VipIntoRception(Actor& actor) {
    vipReceptionSeat.charge = GetReceptionCharge();
    vipReceptionSeat.waitTime = GetVIpReceptionTime();
    const std::vector<engine::Vector3> toDesk = GetActorPath(0);
    actor.SetPath(toDesk, false, false, true);
    actor.actorModel.ShowFamily(actor, true, -engine::Vector3::Right());
    // The last child of a route gives the direction to face when sitting. A route that is absent
    // or has no points gives nothing, and the person then keeps the rotation it arrived with.
    const auto facingOfRouteEnd = [this](int route) -> std::optional<engine::Quaternion> {
        if (route >= static_cast<int>(actorPath.size())) return std::nullopt;
        const engine::Transform* path = actorPath[static_cast<std::size_t>(route)].get();
        if (!path || path->childCount() == 0) return std::nullopt;
        return path->GetChild(path->childCount() - 1)->rotation();
    };
    for (std::size_t i = 0; i < actor.actorModel.familys.size(); ++i) {
        Actor* member = actor.actorModel.familys[i].get();
        if (!member) continue;
        // Family member 0 takes route 2, member 1 takes route 3, and so on. A missing member is
        // skipped without shifting the routes of the others.
        const int route = static_cast<int>(i) + 2;
        member->SetPath(GetActorPath(route), false, false, true);
        const engine::Ref<Actor> who(member);
        const std::optional<engine::Quaternion> facing = facingOfRouteEnd(route);
        member->action += [who, facing] {
            Actor* seated = who.get();
            if (!seated) return;
            if (facing) seated->transform().set_rotation(*facing);
            seated->PlayAnimation("Sit");
        };
    }
    if (NPC* receptionist = vipNpc.get()) {
        receptionist->gameObject().SetActive(true);
        receptionist->PlayAnimation("Idle");
    }
    const engine::Ref<Reception> self(this);
    const engine::Ref<Actor> who(&actor);
    const std::optional<engine::Quaternion> facing = facingOfRouteEnd(0);
    // Runs when the walk ends, so the hall and the VIP are held by reference and checked. If
    // either is gone, neither the service nor the car's departure starts.
    actor.action += [self, who, facing] {
        Reception* hall = self.get();
        Actor* vip = who.get();
        if (!hall || !vip) return;
        vip->PlayAnimation("Sit");
        if (facing) vip->transform().set_rotation(*facing);
        // Desk -1 selects the VIP seat in DeskOf, and queue -1 keeps Wait away from the desk
        // queues.
        hall->StartCoroutine(hall->Wait(-1, who, -1, hall->GetActorPath(1), true));
        HighWay* road = FindVenue(&GameSceneManager::highWay);
        if (road)
            SendVipCarAway(*vip, *road);
        else
            engine::LogWarning("Reception: no arrival road to take the VIP car away");
        if (!EffectManager::InstanceNull()) EffectManager::Instance().ParkVIPWideFalse();
        if (road) road->VIPLookAdsVIPCarLeave();
    };
}

// Never ends by itself; NpcWorkHard and NpcWorkNormal stop it through its handle. It walks the
// desks afresh every two seconds, so a desk opened later joins in the next round. The inner loop
// must not suspend, because adding a desk then could invalidate its iterator.
engine::Routine Reception::WorkHardRepeat() {
    for (;;) {
        for (const ReceptionSeat& seat : seatActors) {
            NPC* npc = seat.npcList.empty() ? nullptr : seat.npcList.front().get();
            if (!npc) continue;
            npc->ShowEmoji(EmojiType::Work);
            npc->npcModel.ShowInspireBuff();
        }
        co_await engine::WaitForSeconds{2};
    }
}

void Reception::NpcWorkHard() {
    npcWorkHard = true;
    // Stopping the previous routine first keeps repeated calls from leaving several loops running.
    StopCoroutine(workHardRoutine_);
    workHardRoutine_ = StartCoroutine(WorkHardRepeat());
}

void Reception::NpcWorkNormal() {
    npcWorkHard = false;
    // The loop is stopped before the emojis and buffs are hidden, otherwise its next round would
    // show them again.
    StopCoroutine(workHardRoutine_);
    workHardRoutine_ = {};
    for (const ReceptionSeat& seat : seatActors) {
        NPC* npc = seat.npcList.empty() ? nullptr : seat.npcList.front().get();
        if (!npc) continue;
        npc->HideEmoji();
        npc->npcModel.HideInspireBuff();
    }
}

void Reception::SetNpcAniamtionSpeed(float value) {
    npcAnimationSpeed = value;
    for (const ReceptionSeat& seat : seatActors) {
        NPC* npc = seat.npcList.empty() ? nullptr : seat.npcList.front().get();
        if (!npc || !npc->gameObject().activeInHierarchy() || !npc->animator) break;
        npc->set_AnimatorSpeed(value);
    }
}
