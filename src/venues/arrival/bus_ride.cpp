/*
 * Covers the steps around a ride: showing the fare, setting the riders down, sending them to their
 * car and spotting a bus whose rider is gone. The functions keep no state of their own; they work
 * on the actors passed in and on venues looked up in the scene.
 */
#include "venues/arrival/bus_ride.hpp"

#include "actors/actor.hpp"
#include "actors/bus.hpp"
#include "actors/npc.hpp"
#include "framework/effect_manager.hpp"
#include "framework/log.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/arrival/scene_venue.hpp"

namespace {

constexpr float kFareEffectScale = 4;
const engine::Vector3 kFareEffectOffset{0, 3, 0};

}  // namespace

void BusRide::ShowFare(engine::Vector3 at, int amount, bool vip) {
    if (!EffectManager::InstanceNull())
        EffectManager::Instance().ShowProfitExp(at + kFareEffectOffset, amount, vip,
                                                kFareEffectScale);
}

void BusRide::SetDown(Actor& leader, const std::string& owner) {
    const Factory* factory = FindVenue(&GameSceneManager::factory);
    engine::Transform* spawn = factory ? factory->visitorCreatePoint.get() : nullptr;
    // A null spawn is passed on as well: it detaches the leader from the vehicle and makes him a
    // root object.
    leader.transform().SetParent(spawn, true);
    if (spawn) {
        leader.actorModel.SetParentFamily(*spawn);
        return;
    }
    Log::Warn(owner + ": no visitor spawn point to set the riders down at");
    // The family has to be detached one by one here, or it would stay attached to its old parent.
    for (const auto& ref : leader.actorModel.familys)
        if (Actor* member = ref.get()) member->transform().SetParent(nullptr, true);
}

void BusRide::SendToCar(Actor& leader, const std::string& owner) {
    ParkingLot* lot = FindVenue(&GameSceneManager::parkingLot);
    // A missing lot and a lot that turns the group away end alike, with a warning and no retry.
    if (!lot || !lot->GetIntoParkingLotFromCemetery(leader, false))
        Log::Warn(owner + ": '" + leader.gameObject().name() + "' finds no car");
}

bool BusRide::LostItsRider(const Bus& bus) {
    const NPC* driver = bus.driver.get();
    // All conditions must hold together; a bus without a driver gives false.
    return driver && driver->npcState == NPCState::Walk && !bus.actor && driver->pathNode.empty() &&
           !driver->action;
}
