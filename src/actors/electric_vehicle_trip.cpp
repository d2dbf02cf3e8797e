// The trips of the bus line: the one-second dispatch, the pick-up at a stop, the ride back and the
// drop-off at the depot.
#include <algorithm>
#include <string>

#include "actors/actor.hpp"
#include "actors/actor_path.hpp"
#include "actors/animation_name.hpp"
#include "actors/electric_vehicle.hpp"
#include "actors/npc.hpp"
#include "framework/effect_manager.hpp"
#include "framework/log.hpp"
#include "framework/resources_channel.hpp"
#include "game/game_manager.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/arrival/scene_venue.hpp"

namespace {

constexpr float kReturnDelay = 0.5f;
constexpr float kFareEffectScale = 4;
const engine::Vector3 kFareEffectOffset{0, 3, 0};

// Children 0 and 1 of a route; false, with an error line, when the route lacks them.
bool TwoPoints(const engine::Transform* route, const char* name, engine::Vector3& first,
               engine::Vector3& second) {
    // Tested before either output is written, so on failure the callers fall back to a shorter
    // route.
    if (!route || route->childCount() < 2) {
        Log::Error(std::string("ElectricVehicle: ") + name + " needs two points");
        return false;
    }
    first = route->GetChild(0)->position();
    second = route->GetChild(1)->position();
    return true;
}

// Destroyed actors are removed from the stop's list first, so a stop left with nothing but dead
// handles counts as empty.
bool HasWaitingCustomer(BusStation& stop) {
    std::erase_if(stop.actors, [](const engine::Ref<Actor>& a) { return !a; });
    return !stop.actors.empty();
}

// The riders leave the bus: the customer keeps his place in the world, the family its placement
// under the spawn point (or its place in the world without one).
void SetDown(Actor& customer, engine::Transform* spawn) {
    customer.transform().SetParent(spawn, true);
    if (spawn) {
        customer.actorModel.SetParentFamily(*spawn);
        return;
    }
    for (const auto& ref : customer.actorModel.familys)
        if (Actor* member = ref.get()) member->transform().SetParent(nullptr, true);
}

void SendToCar(Actor& customer) {
    ParkingLot* lot = FindVenue(&GameSceneManager::parkingLot);
    if (!lot || !lot->GetIntoParkingLotFromCemetery(customer, false))
        Log::Warn("ElectricVehicle: '" + customer.gameObject().name() + "' finds no car");
}

}  // namespace

// Leads from the depot over the two points of busOutPath to the stop. Projected points join the
// depot and the stop to that path. If busOutPath is unusable, just the last two points remain and
// the bus heads straight for the stop.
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
    // A point 0.2 past the stop, so that the last leg runs along the stop's own forward direction.
    route.push_back(at.position() + at.forward() * 0.2f);
    return route;
}

// The way home follows the same scheme as OutRoute; without a usable busInPath it is the depot
// alone.
std::vector<engine::Vector3> ElectricVehicle::InRoute(const Bus& bus) const {
    const engine::Transform& depot = bus.transform();
    std::vector<engine::Vector3> route;
    engine::Vector3 in0, in1;
    if (TwoPoints(busInPath.get(), "busInPath", in0, in1))
        route = {in0, in1, ActorPath::ProjectOnPlane(in1, depot.position(), depot.forward())};
    route.push_back(depot.position());
    return route;
}

// Sends at most one bus per call: the first free one goes to the first queued stop that still has
// a live customer. When no bus is free the request stays at the head of the queue for a later
// call.
void ElectricVehicle::ApplyByBus() {
    ReturnStrandedBuses();
    // The handle is tested before it is followed, so a destroyed stop is dropped just like one
    // whose customers are gone.
    while (!applyByBus.empty() && !(applyByBus.front() && HasWaitingCustomer(*applyByBus.front())))
        applyByBus.erase(applyByBus.begin());
    if (applyByBus.empty()) return;
    if (buses.empty() || busStations.empty()) {
        // Warned once per shortage; the flag is cleared as soon as a dispatch finds both buses and
        // stops.
        if (!noCarLogged_) Log::Warn("没车");
        noCarLogged_ = true;
        return;
    }
    noCarLogged_ = false;
    const auto free = std::find_if(buses.begin(), buses.end(), [](const engine::Ref<Bus>& b) {
        return b && b->unlock && b->driver && b->driver->npcState == NPCState::Idle;
    });
    if (free == buses.end()) return;
    Bus& bus = **free;
    NPC& driver = *bus.driver;
    BusStation& stop = *applyByBus.front();
    // Leaving Idle takes the bus out of the free search above, so a later dispatch cannot pick it
    // during the trip.
    driver.npcState = NPCState::Walk;
    if (bus.IsPerform) {
        bus.IsPerform = false;
        // A performing bus is sent by adding the stop to the driver's current path, without
        // OutRoute or BusDepart.
        driver.SetPath(stop.transform().position());
    } else {
        bus.BusDepart(OutRoute(bus, stop), 0);
    }
    Actor* customer = stop.ActorByBus();
    bus.actor = customer;
    const engine::Ref<ElectricVehicle> self(*this);
    const engine::Ref<Bus> vehicle(bus);
    const engine::Ref<BusStation> at(stop);
    const engine::Ref<Actor> rider(customer);
    // Runs when the driver's path is used up. It captures handles because each of these objects
    // may be destroyed during the ride: without the rider or the stop the bus turns back, and
    // without the line or the bus nothing more happens.
    driver.action += [self, vehicle, at, rider] {
        ElectricVehicle* line = self.get();
        Bus* arrived = vehicle.get();
        if (!line || !arrived) return;
        if (rider && at)
            line->PickUp(*arrived, *at, *rider);
        else
            line->DriveBack(*arrived);
    };
    applyByBus.erase(applyByBus.begin());
}

// Picks up trips whose next callback can no longer come, because the driver or the customer it
// hung on was destroyed. It runs at the start of each dispatch, before a free bus is looked for.
void ElectricVehicle::ReturnStrandedBuses() {
    for (const auto& ref : buses) {
        Bus* bus = ref.get();
        if (!bus) continue;
        NPC* driver = bus->driver.get();
        if (!driver) {
            if (Actor* customer = bus->actor.get()) {
                Log::Warn("ElectricVehicle: bus '" + bus->gameObject().name() +
                          "' lost its driver; '" + customer->gameObject().name() + "' walks");
                SendToCar(*customer);
            }
            // Cleared so that the same customer is not sent to the car again at the next dispatch.
            bus->actor = nullptr;
            continue;
        }
        // A walking driver without a customer is stranded only if he also has no points left and
        // no callback pending; otherwise the trip is still going on by itself.
        if (driver->npcState != NPCState::Walk || bus->actor) continue;
        if (!driver->pathNode.empty() || driver->action) continue;
        Log::Warn("ElectricVehicle: bus '" + bus->gameObject().name() +
                  "' lost its customer and drives back");
        DriveBack(*bus);
    }
}

void ElectricVehicle::PickUp(Bus& bus, BusStation& stop, Actor& customer) {
    bus.AddActor(customer, stop.transform().position());
    // The loaded weight changes who gives way to whom on the ride back; DropOff sets the idle
    // weight again.
    if (NPC* driver = bus.driver.get()) driver->meetWeight = LoadedDriverWeight(stop);
    const engine::Ref<ElectricVehicle> self(*this);
    const engine::Ref<Bus> vehicle(bus);
    // The drive back hangs on the customer's callback, not the driver's, so the bus waits for him.
    // If he is destroyed first, bus.actor reads as empty and ReturnStrandedBuses sends the bus
    // home.
    customer.action += [self, vehicle] {
        ElectricVehicle* line = self.get();
        Bus* boarded = vehicle.get();
        if (line && boarded && boarded->driver) line->DriveBack(*boarded);
    };
}

// Used after boarding, when the rider vanished before the pick-up, and for stranded buses, so
// DropOff has to cope with an empty bus.
void ElectricVehicle::DriveBack(Bus& bus) {
    NPC* driver = bus.driver.get();
    if (!driver) return;
    bus.BusDepart(InRoute(bus), kReturnDelay);
    const engine::Ref<ElectricVehicle> self(*this);
    const engine::Ref<Bus> vehicle(bus);
    // This may run inside the driver's own arrival callback. The addition survives because
    // NPC::RunArrivalCallbacks empties action before it calls the old one.
    driver->action += [self, vehicle] {
        ElectricVehicle* line = self.get();
        Bus* back = vehicle.get();
        if (line && back) line->DropOff(*back);
    };
}

void ElectricVehicle::DropOff(Bus& bus) {
    const engine::Transform& depot = bus.transform();
    // The driver is reset before the test for a customer, so a bus that returns empty is free for
    // the next dispatch too.
    if (NPC* driver = bus.driver.get()) {
        driver->npcState = NPCState::Idle;
        driver->meetWeight = IdleDriverWeight();
        driver->transform().set_rotation(depot.rotation());
    }
    Actor* customer = bus.actor.get();
    bus.actor = nullptr;
    if (!customer) return;

    const Factory* factory = FindVenue(&GameSceneManager::factory);
    engine::Transform* spawn = factory ? factory->visitorCreatePoint.get() : nullptr;
    if (!spawn) Log::Warn("ElectricVehicle: no visitor spawn point to set the riders down at");
    SetDown(*customer, spawn);
    customer->PlayAnimation(AnimationName::Idle);
    customer->actorModel.FaimlyPlayAnimation(AnimationName::Idle);
    // Placed after SetDown has changed the parent. For a depot at the origin facing +z with right
    // along +x, the customer stands at (-2, 0, 1).
    customer->transform().set_position(depot.position() + depot.forward() - depot.right() * 2);
    customer->actorModel.ShowFamily(*customer, true, -depot.forward());

    std::vector<engine::Vector3> walk;
    engine::Vector3 out0, out1;
    // Without two points the walk stays empty, yet the calls and the callback below are still
    // made.
    if (TwoPoints(actorOutPath.get(), "actorOutPath", out0, out1))
        walk = {ActorPath::ProjectOnPlane(depot.position() + engine::Vector3{1, 0, 1}, out0,
                                          engine::Vector3{0, 0, 1}),
                out0, out1};
    customer->SetPath(walk, true, false, true);
    customer->actorModel.FamilyFollow(walk, true, true, 1);

    // A profit of zero or less means a free ride, with neither money nor effect. A missing effect
    // manager does not stop the fare from being booked.
    if (profit > 0) {
        const int amount = ElectricVehicleCharge(profit);
        if (GameManager* game = GameManager::Existing())
            game->AddMoney(amount, ResourcesChannel::WhiteCar, true);
        else
            Log::Warn("ElectricVehicle: no game controller to take the fare");
        if (!EffectManager::InstanceNull())
            EffectManager::Instance().ShowProfitExp(depot.position() + kFareEffectOffset, amount,
                                                    false, kFareEffectScale);
    }
    const engine::Ref<Actor> rider(*customer);
    // The customer goes to his car from his own callback, held by handle in case he is destroyed
    // on the way.
    customer->action += [rider] {
        if (Actor* home = rider.get()) SendToCar(*home);
    };
}

void ElectricVehicle::CheckWaitingCustomers() {
    for (const auto& entry : applyByBus) {
        BusStation* stop = entry.get();
        if (!stop) continue;
        // Adds 1 per call, so waitTime is in seconds only while this is called once a second.
        stop->waitTime += 1;
        for (const auto& waiting : stop->actors) {
            Actor* first = waiting.get();
            if (!first) continue;
            if (first->PathZero()) first->ShowEmoji(EmojiType::Bus);
            // Only the first live customer of a stop can show the bus bubble; the search ends with
            // him even if he is still walking.
            break;
        }
    }
}
