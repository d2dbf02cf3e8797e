// The rides of the shuttle cars: the one-second dispatch, the walk to the car, the boarding, the
// drop-off with the fare and the drive back to the spot.
#include <algorithm>
#include <string>

#include "actors/actor.hpp"
#include "actors/actor_path.hpp"
#include "actors/animation_name.hpp"
#include "actors/npc.hpp"
#include "framework/log.hpp"
#include "framework/resources_channel.hpp"
#include "framework/world_controller.hpp"
#include "game/world.hpp"
#include "venues/arrival/bus_ride.hpp"
#include "venues/arrival/white_car.hpp"
#include "venues/visit_tally.hpp"

namespace {

constexpr float kBoardingDistance = 3;
constexpr float kReturnDelay = 1;
const std::string kOwner = "WhiteCar";

// The point `parkingSize` straight out of the car's spot.
engine::Vector3 OutOfSpot(const Bus& car, float parkingSize) {
    return car.transform().position() + car.transform().forward() * parkingSize;
}

}  // namespace

void WhiteCar::DriveCar() {
    // Leaders destroyed while waiting leave empty references. They must go first, because the head
    // of the queue is dereferenced below without a test.
    std::erase_if(actorQueue, [](const engine::Ref<Actor>& leader) { return !leader; });
    // Runs before the search, so a car freed in this second can take a rider in the same second.
    FreeAbandonedCars();
    if (actorQueue.empty()) return;
    Bus* car = FirstFreeCar();
    if (!car) return;
    Actor& leader = *actorQueue.front();
    actorQueue.erase(actorQueue.begin());
    // The rider and the driver's Walk state reserve the car from now on, while the rider is still
    // on foot. FirstFreeCar tests both, so the next second cannot give the same car away.
    car->actor = &leader;
    car->driver->npcState = NPCState::Walk;

    const engine::Transform& spot = car->transform();
    // The sign picks the side: with the spot at the origin facing +z, riders board at z = 3, or at
    // z = -3 when headstockInto is false.
    const float side = headstockInto ? kBoardingDistance : -kBoardingDistance;
    const engine::Vector3 boarding = spot.position() + spot.forward() * side;
    const std::vector<engine::Vector3> walk = {
        ActorPath::ProjectOnPlane(leader.transform().position(), boarding, transform().right()),
        boarding};
    leader.SetPath(walk, false, false, false);
    leader.actorModel.FamilyFollow(walk, false, false, 1);
    const engine::Ref<WhiteCar> self(*this);
    const engine::Ref<Bus> vehicle(*car);
    const engine::Ref<Actor> rider(leader);
    // The walk takes time, and venue, car or rider may be destroyed meanwhile. The handler
    // therefore holds references and boards only if all of them, and the driver, still exist.
    leader.action += [self, vehicle, rider] {
        WhiteCar* venue = self.get();
        Bus* taken = vehicle.get();
        Actor* boarding = rider.get();
        if (venue && taken && boarding && taken->driver) venue->Board(*taken, *boarding);
    };
}

// Takes the first match in the order of buses, so earlier cars are preferred. A car is free only
// when it is unlocked, has no rider and its driver is idle.
Bus* WhiteCar::FirstFreeCar() const {
    for (const auto& ref : buses) {
        Bus* car = ref.get();
        if (car && car->unlock && !car->actor && car->driver &&
            car->driver->npcState == NPCState::Idle)
            return car;
    }
    return nullptr;
}

void WhiteCar::FreeAbandonedCars() {
    for (const auto& ref : buses) {
        Bus* car = ref.get();
        if (!car || !BusRide::LostItsRider(*car)) continue;
        NPC* driver = car->driver.get();
        // The car object marks the spot while its driver does the travelling, so the distance
        // between them tells whether the car has left. One that is away keeps its state, and
        // ParkAtSpot frees it at the end of the drive.
        if ((driver->transform().position() - car->transform().position()).Magnitude() > 1e-3f)
            continue;
        Log::Warn("WhiteCar: the rider of car '" + car->gameObject().name() +
                  "' is gone; the car is free again");
        driver->npcState = NPCState::Idle;
    }
}

void WhiteCar::WalkToParkingLot(Actor& leader) {
    const engine::Ref<WhiteCar> self(*this);
    const engine::Ref<Actor> rider(leader);
    // Nothing starts until the leader has finished his current way. Then path 0 is set, and a
    // second handler sends him to his car at its end; if the venue is gone by then, he goes to his
    // car directly.
    leader.action += [self, rider] {
        WhiteCar* venue = self.get();
        Actor* walker = rider.get();
        if (!walker) return;
        if (!venue) {
            BusRide::SendToCar(*walker, kOwner);
            return;
        }
        const std::vector<engine::Vector3> walk = venue->GetActorPath(0);
        walker->SetPath(walk, false, false, false);
        walker->actorModel.FamilyFollow(walk, false, false, 1);
        walker->action += [rider] {
            if (Actor* home = rider.get()) BusRide::SendToCar(*home, kOwner);
        };
    };
}

void WhiteCar::Board(Bus& car, Actor& leader) {
    car.AddActor(leader);
    NPC& driver = *car.driver;
    // The first point lies straight ahead of the spot, so the car clears it before turning onto
    // path 1. With parkingSize 9, a spot at the origin facing +z gives (0, 0, 9) and then the
    // points of path 1.
    std::vector<engine::Vector3> drive = {OutOfSpot(car, parkingSize)};
    for (const engine::Vector3& point : GetActorPath(1))
        drive.push_back(point);
    driver.SetPath(drive, false);
    car.CarriageWalk();
    const engine::Ref<WhiteCar> self(*this);
    const engine::Ref<Bus> vehicle(car);
    driver.action += [self, vehicle] {
        WhiteCar* venue = self.get();
        Bus* arrived = vehicle.get();
        if (venue && arrived) venue->DropOff(*arrived);
    };
}

void WhiteCar::DropOff(Bus& car) {
    car.CarriageIdle();
    NPC* driver = car.driver.get();
    Actor* leader = car.actor.get();
    // A rider who vanished during the drive pays nothing and is not counted, but the car still
    // goes back below, since otherwise it would never return to service.
    if (leader && driver) {
        const bool vip = leader->IsVIP();
        const engine::Vector3 at = driver->transform().position();
        // A free ride (fare 0) is paid as 0 like any other.
        const int amount = WhiteCharge(whiteCarCharge);
        VisitTally::Served(
            whiteCarType == WhiteCarType::Carriage ? VisitTally::Carriage : VisitTally::Shuttle,
            amount);
        BusRide::ShowFare(at, amount, vip);
        if (World* world = World::Current())
            world->wallet().AddMoney(
                amount, ResourcesChannel::GetVIP(vip) + ResourcesChannel::CrematoriumWhiteCar,
                true);

        BusRide::SetDown(*leader, kOwner);
        // Two units to the driver's left: with the driver at (10, 0, 5) and his right along +x,
        // the leader is put at (8, 0, 5).
        leader->transform().set_position(at - driver->transform().right() * 2);
        leader->actorModel.ShowFamily(*leader, true, transform().forward());
        leader->PlayAnimation(AnimationName::Walk);
        leader->actorModel.FaimlyPlayAnimation(AnimationName::Walk);
        const engine::Ref<Actor> rider(*leader);
        leader->action += [rider] {
            if (Actor* home = rider.get()) BusRide::SendToCar(*home, kOwner);
        };
    }

    const engine::Ref<WhiteCar> self(*this);
    const engine::Ref<Bus> vehicle(car);
    // Shared by the delayed and the immediate return. Venue and car are looked up again when it
    // runs, because either may be gone after the delay.
    const auto driveBack = [self, vehicle] {
        WhiteCar* venue = self.get();
        Bus* back = vehicle.get();
        if (venue && back) venue->DriveBack(*back);
    };
    if (World* world = World::Current()) {
        world->controller().DelayAction(kReturnDelay, driveBack);
        return;
    }
    Log::Warn("WhiteCar: no game controller; car '" + car.gameObject().name() +
              "' drives back at once");
    driveBack();
}

// Path 2 and straight into the spot; the last leg, into the spot, starts at rest.
void WhiteCar::DriveBack(Bus& car) {
    NPC* driver = car.driver.get();
    if (!driver) {
        // Without a driver no path can end in ParkAtSpot, so the rider is cleared here.
        car.actor = nullptr;
        return;
    }
    std::vector<engine::Vector3> drive = GetActorPath(2);
    // Path 2 ends at the same point the car drove out to, which lines it up with the spot for the
    // last leg.
    drive.push_back(OutOfSpot(car, parkingSize));
    driver->SetPath(drive, false);
    car.CarriageWalk();
    const engine::Ref<WhiteCar> self(*this);
    const engine::Ref<Bus> vehicle(car);
    driver->action += [self, vehicle] {
        WhiteCar* venue = self.get();
        Bus* home = vehicle.get();
        if (venue && home) venue->ParkAtSpot(*home);
    };
}

void WhiteCar::ParkAtSpot(Bus& car) {
    NPC* driver = car.driver.get();
    if (!driver) {
        car.actor = nullptr;
        return;
    }
    car.CarriageIdle();
    driver->SetPath({car.transform().position()}, false);
    const engine::Ref<Bus> vehicle(car);
    // The car stays taken until the driver has reached the spot. Only then does he take the spot's
    // rotation and turn idle with the rider cleared, which together let FirstFreeCar pick the car
    // again.
    driver->action += [vehicle] {
        Bus* home = vehicle.get();
        NPC* back = home ? home->driver.get() : nullptr;
        if (!back) return;
        back->transform().set_rotation(home->transform().rotation());
        back->npcState = NPCState::Idle;
        home->actor = nullptr;
    };
}
