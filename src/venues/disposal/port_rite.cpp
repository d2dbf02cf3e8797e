// The port's queue of sea burials: the one-second seat choice, the walk to the seat, the line
// behind a running rite, and the family's way out.

#include <string>

#include "engine/engine.hpp"
#include "engine/scene_loader.hpp"
#include "framework/log.hpp"
#include "game/process_state.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/arrival/white_car.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/salute_stand.hpp"

namespace {

// The first open seat that is free and has nobody walking to it; else the first open seat
// without a waiter, whose rite may still run; else none (-1).
int ChooseSeat(const std::vector<PortSeat>& seats) {
    // The waiter check matters here too: a finished rite clears use while the next corpse may
    // still stand in line, and such a seat is not free.
    for (std::size_t i = 0; i < seats.size(); ++i)
        if (seats[i].unlock && !seats[i].use && !seats[i].waiter) return static_cast<int>(i);
    // With three open seats all in use and a waiter only at seat 0, the first loop finds nothing
    // and this one returns 1.
    for (std::size_t i = 0; i < seats.size(); ++i)
        if (seats[i].unlock && !seats[i].waiter) return static_cast<int>(i);
    return -1;
}

}  // namespace

void Port::Start() {
    // Removing before adding keeps a single subscription even if Start runs again, so IntoPort is
    // not called twice in one second.
    ProcessState::Current().perSecondUpdataAction -= CallBack<>::Bind<&Port::IntoPort>(*this);
    ProcessState::Current().perSecondUpdataAction += CallBack<>::Bind<&Port::IntoPort>(*this);
}

void Port::OnDestroy() {
    TimedArea::OnDestroy();
    // The per-second action belongs to the process state and not to the port, so the binding is
    // taken back here; otherwise it would go on calling a destroyed object.
    ProcessState::Current().perSecondUpdataAction -= CallBack<>::Bind<&Port::IntoPort>(*this);
}

// Collects the positions of the path's children in child order. An index outside seatInPath and an
// empty entry both log an error and give an empty list, which IntoPort takes as a reason to leave
// the corpse in the queue.
std::vector<engine::Vector3> Port::GetActorInPath(int index) const {
    std::vector<engine::Vector3> points;
    const engine::Transform* path = index >= 0 && index < static_cast<int>(seatInPath.size())
                                        ? seatInPath[index].get()
                                        : nullptr;
    if (!path) {
        Log::Error("Port: no entry path for salute seat " + std::to_string(index));
        return points;
    }
    for (int i = 0; i < path->childCount(); ++i)
        points.push_back(path->GetChild(i)->position());
    return points;
}

// Sends at most one corpse per call. The checks for a stand, a seat and a path come before the
// corpse is taken off the queue, so when one fails it stays at the front and is tried again at the
// next second.
void Port::IntoPort() {
    // Destroyed corpses are dropped only from the front; one further back is dropped when it gets
    // there.
    while (!actors.empty() && !actors.front())
        actors.erase(actors.begin());
    if (actors.empty()) return;
    SaluteStand* stand = FindVenue(&GameSceneManager::saluteStand);
    if (!stand) return;
    const int index = ChooseSeat(stand->portSeats);
    if (index < 0) return;
    const std::vector<engine::Vector3> path = GetActorInPath(index);
    if (path.empty()) return;
    // The reference is to the actor and not to the list entry, so the erase below does not
    // invalidate it.
    Actor& corpse = *actors.front().get();
    actors.erase(actors.begin());
    PortSeat& seat = stand->portSeats[index];
    // The seat is claimed before the walk begins, so the next call cannot pick it for another
    // corpse.
    seat.use = true;
    seat.waiter = &corpse;
    corpse.SetPath(path, false, false, true);
    if (Actor* leader = corpse.relatedPerson.get()) {
        leader->SetPath(path, false, false, true);
        leader->actorModel.FamilyFollow(path, false, true, 1);
    }
    corpse.actorModel.LifterWalkWithLift();
    // The action runs later, when the port or the corpse may be gone, so it holds Refs and checks
    // both.
    const engine::Ref<Port> self(this);
    const engine::Ref<Actor> body(&corpse);
    corpse.action += [self, body, index] {
        Port* port = self.get();
        Actor* arrived = body.get();
        if (!port || !arrived) return;
        arrived->actorModel.LifterIdleWithLift();
        port->StartCoroutine(port->SeaBurialLineUp(index, body));
    };
}

// Holds the corpse at the end of the entry path until no rite has the seat, looking once per
// frame, then sends it to the seat's place and starts SeaBurial on arrival. It ends early if the
// stand, the seat index or the corpse is gone.
engine::Routine Port::SeaBurialLineUp(int index, engine::Ref<Actor> corpse) {
    co_await engine::NextFrame{};
    for (;;) {
        SaluteStand* stand = FindVenue(&GameSceneManager::saluteStand);
        if (!stand || index >= static_cast<int>(stand->portSeats.size()) || !corpse) co_return;
        if (!stand->portSeats[index].user) break;
        co_await engine::NextFrame{};
    }
    // No co_await lies between the loop's last check and this lookup, so the stand is still there
    // and the index still in range.
    SaluteStand& stand = *FindVenue(&GameSceneManager::saluteStand);
    const engine::Transform* place = stand.portSeats[index].seat.get();
    if (!place) {
        Log::Error("Port: salute seat " + std::to_string(index) + " has no place to stand");
        co_return;
    }
    const engine::Vector3 at = place->position();
    Actor& body = *corpse.get();
    body.SetPath(at, false, false, true);
    if (Actor* leader = body.relatedPerson.get()) {
        leader->SetPath(at, false, false, true);
        leader->actorModel.FamilyFollow({at}, false, true, 1);
    }
    body.actorModel.LifterWalkWithLift();
    const engine::Ref<Port> self(this);
    body.action += [self, corpse, index] {
        Port* port = self.get();
        Actor* arrived = corpse.get();
        SaluteStand* seats = FindVenue(&GameSceneManager::saluteStand);
        if (!port || !arrived || !seats || index >= static_cast<int>(seats->portSeats.size()))
            return;
        // Cleared on arrival and not before: until then ChooseSeat gives the seat to nobody else.
        // Afterwards the next corpse may line up behind this rite, held back by user.
        seats->portSeats[index].waiter = nullptr;
        arrived->actorModel.LifterIdleWithLift();
        port->StartCoroutine(port->SeaBurial(index, corpse));
    };
}

// Sends the family out behind its leader: along path 3 to the white car if there is an unlocked
// one, else along path 2 to the parking lot. SeaBurial calls it after a finished rite and also
// when it has to give a seat up.
void Port::ActorLeave(Actor& leader) {
    leader.PlayAnimation("Walk");
    const engine::Ref<Actor> who(&leader);
    const WhiteCar* shuttle = whiteCar.get();
    if (shuttle && shuttle->unlock) {
        const std::vector<engine::Vector3> path = GetActorPath(3);
        leader.SetPath(path, false, false, true);
        leader.actorModel.FamilyFollow(path, false, true, 1);
        const engine::Ref<WhiteCar> car(whiteCar);
        leader.action += [who, car] {
            WhiteCar* ride = car.get();
            if (Actor* rider = who.get(); ride && rider) ride->ApplyDriveCar(*rider);
        };
        return;
    }
    const std::vector<engine::Vector3> path = GetActorPath(2);
    leader.SetPath(path, false, false, true);
    leader.actorModel.FamilyFollow(path, false, false, 1);
    leader.action += [who] {
        Actor* walker = who.get();
        // The lot is looked up on arrival, as the one present at departure may be gone by then.
        ParkingLot* lot = FindVenue(&GameSceneManager::parkingLot);
        if (!walker) return;
        if (lot)
            lot->GetIntoParkingLotFromCemetery(*walker, false);
        else
            Log::Warn("Port: no parking lot for '" + walker->gameObject().name() + "' to leave by");
    };
}

void Port::RegisterType() {
    engine::ComponentRegistry::Register<Port>("Port");
}
