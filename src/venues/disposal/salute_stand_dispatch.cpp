// The dispatch of docked ships to the free salute seats.

#include "venues/arrival/scene_venue.hpp"
#include "venues/disposal/salute_stand.hpp"
#include "venues/disposal/shipyard.hpp"

// Pairs the lowest dock slot in use with the first unlocked seat that has an empty berth and a
// mooring point. One call sends at most one ship, and none while ShipSeat::isInterchange is set.
bool SaluteStand::ShipGotoBurySeatFromPort() {
    const Shipyard* yard = FindVenue(&GameSceneManager::shipyard);
    ShipSeat* dock = yard ? yard->shipSeats.get() : nullptr;
    if (ShipSeat::isInterchange || !dock) return false;
    for (std::size_t slot = 0; slot < dock->shipActor.size(); ++slot) {
        Actor* ship = dock->shipActor[slot].get();
        // The use list may be shorter than shipActor, so the slot is checked against its size
        // before it is read.
        if (!ship || slot >= dock->use.size() || !dock->use[slot]) continue;
        for (std::size_t index = 0; index < portSeats.size(); ++index) {
            PortSeat& free = portSeats[index];
            if (!free.unlock || free.shipState != ShipState::NoShip || !free.shipSeat) continue;
            // Slot and berth change before the ship moves, so another call can pick neither of
            // them during the voyage.
            dock->shipActor[slot] = nullptr;
            dock->use[slot] = false;
            free.shipState = ShipState::ShipGoing;
            ship->SetPath(free.shipSeat->position(), false, false, true);
            const engine::Ref<SaluteStand> self(this);
            const engine::Ref<Actor> moored(ship);
            ship->action += [self, moored, index] {
                SaluteStand* stand = self.get();
                Actor* arrived = moored.get();
                // The stand or the ship may be gone by the end of the voyage.
                if (!stand || !arrived || index >= stand->portSeats.size()) return;
                stand->portSeats[index].shipState = ShipState::CanUse;
                stand->portSeats[index].ship = &arrived->transform();
            };
            return true;
        }
    }
    return false;
}
