// The trips of the bus line: the one-second dispatch, the pick-up at a stop, the ride back and the
// drop-off at the depot.
#include <algorithm>
#include <string>

#include "actors/actor.hpp"
#include "actors/actor_path.hpp"
#include "actors/animation_name.hpp"
#include "actors/npc.hpp"
#include "framework/log.hpp"
#include "framework/resources_channel.hpp"
#include "game/world.hpp"
#include "venues/arrival/bus_ride.hpp"
#include "venues/disposal/electric_vehicle.hpp"
#include "venues/visit_tally.hpp"

namespace {

constexpr float kReturnDelay = 0.5f;
const std::string kOwner = "ElectricVehicle";

// Children 0 and 1 of a route; false, with an error line, when the route lacks them.
bool TwoPoints(const engine::Transform* route, const char* name, engine::Vector3& first,
               engine::Vector3& second) {
    if (!route || route->childCount() < 2) {
        Log::Error(std::string("ElectricVehicle: ") + name + " needs two points");
        return false;
    }
    first = route->GetChild(0)->position();
    second = route->GetChild(1)->position();
    return true;
}

}  // namespace

// A full route has six points: two from busOutPath between two projected corners, then the stop
// and a point 0.2 ahead of it, so the last leg runs along the stop's forward direction. When
// busOutPath lacks its points just the last two remain, and the route still leads to the stop.
std::vector<engine::Vector3> ElectricVehicle::OutRoute(const Bus& bus,
                                                       const BusStation& stop) const {
    const engine::Transform& depot = bus.transform();
    const engine::Transform& at = stop.transform();
    std::vector<engine::Vector3> route;
    engine::Vector3 out0, out1;
    if (TwoPoints(busOutPath.get(), "busOutPath", out0, out1)) {
        route = {ActorPath::ProjectOnPlane(depot.position(), out0, depot.right()), out0, out1,
                 ActorPath::ProjectOnPlane(out1, at.position(), at.right())};
    }
    route.push_back(at.position());
    route.push_back(at.position() + at.forward() * 0.2f);
    return route;
}

std::vector<engine::Vector3> ElectricVehicle::InRoute(const Bus& bus) const {
    const engine::Transform& depot = bus.transform();
    std::vector<engine::Vector3> route;
    engine::Vector3 in0, in1;
    // Four points in full; without busInPath the route is the depot spot alone, so the bus still
    // has a way home.
    if (TwoPoints(busInPath.get(), "busInPath", in0, in1))
        route = {in0, in1, ActorPath::ProjectOnPlane(in1, depot.position(), depot.forward())};
    route.push_back(depot.position());
    return route;
}

void ElectricVehicle::ApplyByBus() {
    // Done before the early returns below, so stranded buses are dealt with even when nobody
    // waits.
    ReturnStrandedBuses();
    // Entries whose stop or customer no longer exists go first, which makes it valid to
    // dereference both at the front further down.
    std::erase_if(applyByBus, [](const BusRider& r) { return !r.stop || !r.customer; });
    if (applyByBus.empty()) return;
    if (buses.empty() || busStations.empty()) {
        if (!noCarLogged_) Log::Warn("没车");
        noCarLogged_ = true;
        return;
    }
    noCarLogged_ = false;
    const auto free = std::find_if(buses.begin(), buses.end(), [](const engine::Ref<Bus>& b) {
        return b && b->unlock && b->driver && b->driver->npcState == NPCState::Idle;
    });
    // With no idle bus the queue is left as it is, so the first customer keeps his place for the
    // next second.
    if (free == buses.end()) return;
    Bus& bus = **free;
    NPC& driver = *bus.driver;
    BusStation& stop = *applyByBus.front().stop;
    Actor& customer = *applyByBus.front().customer;
    // The references above are to the stop and the customer themselves and not to the queue entry,
    // so they outlive this erase.
    applyByBus.erase(applyByBus.begin());
    // Marks the driver as busy; otherwise the search above could pick the same bus again next
    // second. DropOff sets him back to Idle.
    driver.npcState = NPCState::Walk;
    if (bus.IsPerform) {
        bus.IsPerform = false;
        driver.SetPath(stop.transform().position());
    } else {
        bus.BusDepart(OutRoute(bus, stop), 0);
    }
    // Set at dispatch and not at boarding, so the customer can still be found and sent to his car
    // if the driver vanishes on the way.
    bus.actor = &customer;
    const engine::Ref<ElectricVehicle> self(*this);
    const engine::Ref<Bus> vehicle(bus);
    const engine::Ref<BusStation> at(stop);
    const engine::Ref<Actor> rider(customer);
    // Bus, stop or customer may be destroyed before the driver arrives, so the handler holds Refs
    // and tests them then. If the customer or the stop is gone, the bus drives home without a
    // pick-up.
    driver.action += [self, vehicle, at, rider] {
        ElectricVehicle* line = self.get();
        Bus* arrived = vehicle.get();
        if (!line || !arrived) return;
        if (rider && at)
            line->PickUp(*arrived, *at, *rider);
        else
            line->DriveBack(*arrived);
    };
}

void ElectricVehicle::ReturnStrandedBuses() {
    for (const auto& ref : buses) {
        Bus* bus = ref.get();
        if (!bus) continue;
        NPC* driver = bus->driver.get();
        if (!driver) {
            if (Actor* customer = bus->actor.get()) {
                Log::Warn("ElectricVehicle: bus '" + bus->gameObject().name() +
                          "' lost its driver; '" + customer->gameObject().name() + "' walks");
                BusRide::SendToCar(*customer, kOwner);
            }
            // Cleared so that the customer is not sent to his car again each second while the bus
            // stays without a driver.
            bus->actor = nullptr;
            continue;
        }
        if (!BusRide::LostItsRider(*bus)) continue;
        Log::Warn("ElectricVehicle: bus '" + bus->gameObject().name() +
                  "' lost its customer and drives back");
        DriveBack(*bus);
    }
}

void ElectricVehicle::PickUp(Bus& bus, BusStation& stop, Actor& customer) {
    bus.AddActor(customer, stop.transform().position());
    if (NPC* driver = bus.driver.get()) driver->meetWeight = LoadedDriverWeight(stop);
    const engine::Ref<ElectricVehicle> self(*this);
    const engine::Ref<Bus> vehicle(bus);
    // The drive back hangs on the customer's action, not on the driver's, so the bus leaves after
    // he has boarded. If the driver is gone by then nothing starts here, and ReturnStrandedBuses
    // sends the customer to his car.
    customer.action += [self, vehicle] {
        ElectricVehicle* line = self.get();
        Bus* boarded = vehicle.get();
        if (line && boarded && boarded->driver) line->DriveBack(*boarded);
    };
}

void ElectricVehicle::DriveBack(Bus& bus) {
    NPC* driver = bus.driver.get();
    if (!driver) return;
    bus.BusDepart(InRoute(bus), kReturnDelay);
    const engine::Ref<ElectricVehicle> self(*this);
    const engine::Ref<Bus> vehicle(bus);
    driver->action += [self, vehicle] {
        ElectricVehicle* line = self.get();
        Bus* back = vehicle.get();
        if (line && back) line->DropOff(*back);
    };
}

void ElectricVehicle::DropOff(Bus& bus) {
    const engine::Transform& depot = bus.transform();
    if (NPC* driver = bus.driver.get()) {
        // Done before the customer is looked at, so a bus that came home empty is free for
        // dispatch again as well.
        driver->npcState = NPCState::Idle;
        driver->meetWeight = IdleDriverWeight();
        driver->transform().set_rotation(depot.rotation());
    }
    Actor* customer = bus.actor.get();
    bus.actor = nullptr;
    if (!customer) return;

    BusRide::SetDown(*customer, kOwner);
    customer->PlayAnimation(AnimationName::Idle);
    customer->actorModel.FaimlyPlayAnimation(AnimationName::Idle);
    // One unit ahead of the depot spot and two to its left: for a spot at the origin with forward
    // (0, 0, 1) and right (1, 0, 0) this is (-2, 0, 1).
    customer->transform().set_position(depot.position() + depot.forward() - depot.right() * 2);
    customer->actorModel.ShowFamily(*customer, true, -depot.forward());

    std::vector<engine::Vector3> walk;
    engine::Vector3 out0, out1;
    if (TwoPoints(actorOutPath.get(), "actorOutPath", out0, out1))
        walk = {ActorPath::ProjectOnPlane(depot.position() + engine::Vector3{1, 0, 1}, out0,
                                          engine::Vector3{0, 0, 1}),
                out0, out1};
    customer->SetPath(walk, true, false, true);
    customer->actorModel.FamilyFollow(walk, true, true, 1);

    // A ride with no base fare still counts as a visit, with amount 0; the wallet and the fare
    // display are then skipped.
    const int amount = profit > 0 ? ElectricVehicleCharge(profit) : 0;
    VisitTally::Served(VisitTally::CemeteryBus, amount);
    if (profit > 0) {
        if (World* world = World::Current())
            world->wallet().AddMoney(amount, ResourcesChannel::WhiteCar, true);
        else
            Log::Warn("ElectricVehicle: no game controller to take the fare");
        BusRide::ShowFare(depot.position(), amount, false);
    }
    const engine::Ref<Actor> rider(*customer);
    customer->action += [rider] {
        if (Actor* home = rider.get()) BusRide::SendToCar(*home, kOwner);
    };
}

void ElectricVehicle::CheckWaitingCustomers() {
    for (const auto& ref : busStations) {
        const BusStation* stop = ref.get();
        if (!stop) continue;
        // The queue's first entry for the stop decides alone: while he is still walking no bubble
        // is shown there, even if someone behind him has arrived.
        const auto first =
            std::find_if(applyByBus.begin(), applyByBus.end(),
                         [stop](const BusRider& r) { return r.stop.get() == stop && r.customer; });
        if (first != applyByBus.end() && first->customer->PathZero())
            first->customer->ShowEmoji(EmojiType::Bus);
    }
}
