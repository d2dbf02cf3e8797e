/*
 * Adds up what one visitor pays, in two parts: a base from the arrival venues and a rest for the
 * route after them. Venues missing from the scene add nothing.
 */
#include "venues/visitor_charge.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/game_scene_manager.hpp"
#include "venues/arrival/church.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/arrival/staff_lounge.hpp"
#include "venues/arrival/vault.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/electric_vehicle.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

int GetOneVisitorCharge(const GameSceneManager& scene, bool vip) {
    std::int64_t base = 0;
    if (const ParkingLot* parking = scene.parkingLot.get()) base += parking->GetParkingCharge();
    if (const Reception* reception = scene.reception.get()) base += reception->GetReceptionCharge();
    if (const Church* church = scene.church.get()) base += church->GetChurchCharge();
    if (const Morgue* morgue = scene.morgue.get()) base += morgue->GetMorgueCharge();
    if (const Vault* vault = scene.vault.get()) base += vault->ChargeFromDirector();

    // The lounge and bus line belong to the cemetery route, so a dearer route replaces them too.
    // With lounge 20, bus 5 and cemetery 30 the rest is 55; a crematorium charge of 70 makes it
    // 70, not 125.
    std::int64_t rest = 0;
    if (const StaffLounge* lounge = scene.staffLounge.get()) rest += lounge->GetStaffCharge();
    const Cemetery* cemetery = scene.cemetery.get();
    if (!vip && cemetery)
        if (const ElectricVehicle* line = cemetery->electricVehicle.get())
            rest += line->GetEleccticCharge();
    SubsidiaryCemetery* second = scene.subsidiaryCemetery.get();
    // An open second cemetery takes the place of the first one's charge, even if it is cheaper;
    // the two are not compared.
    if (second && SubsidiaryCemetery::IsUnlock())
        rest += second->Charge();
    else if (cemetery)
        rest += cemetery->GetCemeteryCharge();
    Crematorium* crematorium = scene.crematorium.get();
    if (crematorium && Crematorium::IsUnlock())
        rest = std::max<std::int64_t>(rest, crematorium->Charge());
    Port* port = scene.port.get();
    if (port && Port::IsUnlock()) rest = std::max<std::int64_t>(rest, port->Charge());
    // Summed in 64 bits and clamped, so a large total stops at the int maximum instead of
    // wrapping.
    return static_cast<int>(
        std::clamp<std::int64_t>(base + rest, 0, std::numeric_limits<int>::max()));
}
