/*
 * Opens salute seats, keeps their prices and moves docked ships to their berths. AddPortSeat fills
 * a PortSeat from the children of a scene item and appends it. ShipGotoBurySeatFromPort takes a
 * berth from NoShip through ShipGoing to CanUse, from where Port::SeaBurial takes it to Using and
 * back to NoShip. Callbacks and rites refer to a seat by its index, so the seats must keep their
 * order.
 */
#include "venues/disposal/salute_stand.hpp"

#include <algorithm>
#include <string>

#include "engine/scene_loader.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/effect_manager.hpp"
#include "framework/log.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/disposal/shipyard.hpp"
#include "venues/service_bar.hpp"

namespace {

const engine::Vector3 kUnlockAbove{0, 0.5f, 0};
const engine::Vector3 kUnlockTurn{0, 0, 90};
constexpr float kMooringTurn = 0.5f;

engine::Transform* Child(engine::Transform& item, const char* path) {
    engine::Transform* child = item.Find(path);
    if (!child) Log::Error("SaluteStand: seat '" + item.gameObject().name() + "' has no " + path);
    return child;
}

}  // namespace

// Fields() remaps the fields; these are not fields: the seats made as they open.
void SaluteStand::RemapReferences(const engine::CloneMap& map) {
    for (PortSeat& s : portSeats) {
        map.Remap(s.build);
        map.Remap(s.seat);
        map.Remap(s.ship);
        map.Remap(s.bar);
        map.Remap(s.shipSeat);
        map.Remap(s.pathParent);
    }
}

void SaluteStand::AddPortSeat(int unit, bool init) {
    // There can be no more seats than seat items: with three builds and three opened seats a
    // fourth call is refused before its id is looked at.
    if (portSeats.size() >= builds.size()) {
        Log::Error("海葬位置超过上限");
        return;
    }
    const auto entry = std::find_if(builds.begin(), builds.end(),
                                    [unit](const BuildId& b) { return b.unitId == unit; });
    if (entry == builds.end() || !entry->build) {
        Log::Error("添加敬礼台失败！找不到unit id为：" + std::to_string(unit) + " 的单位");
        return;
    }
    engine::Transform& item = *entry->build;
    PortSeat added;
    added.build = &item;
    added.id = unit;
    added.seat = Child(item, "Seat");
    added.shipSeat = Child(item, "ShipSeat");
    // Looked up with Find and not with Child, so an item without a ship of its own logs no error.
    added.ship = item.Find("ShipSeat/Ship");
    added.pathParent = Child(item, "Path");
    added.unlock = true;
    engine::Transform* seat = added.seat.get();
    // The lock is sought only under a seat that was found. It is hidden in both cases, but the
    // effect plays only when the seat opens during play and not while a scene is set up.
    if (engine::Transform* lock = seat ? Child(*seat, "Lock") : nullptr) {
        lock->gameObject().SetActive(false);
        if (!init && !EffectManager::InstanceNull())
            EffectManager::Instance().GetUnlockExp(lock->position() + kUnlockAbove,
                                                   lock->eulerAngles() - kUnlockTurn, 1);
    }
    // An item without "Seat" gets its bar above its own position instead. With the default
    // barPoint, a seat at (10, 0, 5) has its bar at (12, 3, 5).
    added.bar =
        &service_bar::Create((seat ? seat->position() : item.position()) + barPoint, transform())
             .transform();
    // Appending keeps earlier indexes true but may move the seats in memory, so code that runs
    // later must hold an index and not a reference.
    portSeats.push_back(std::move(added));
}

void SaluteStand::SetCharge(int unit, int charge) {
    for (PortSeat& s : portSeats)
        if (s.id == unit) {
            s.charge = charge;
            return;
        }
    Log::Error("敬礼台没有找到要更改的收入");
}

bool SaluteStand::ShipGotoBurySeatFromPort() {
    // A berth in Using is left alone, as the running rite releases it itself. This pass comes
    // before the early returns, so lost ships free their berths even when nothing can be sent.
    for (PortSeat& s : portSeats)
        if ((s.shipState == ShipState::ShipGoing || s.shipState == ShipState::CanUse) && !s.ship)
            s.shipState = ShipState::NoShip;
    if (ShipSeat::isInterchange) return false;
    const Shipyard* yard = FindVenue(&GameSceneManager::shipyard);
    ShipSeat* dock = yard ? yard->shipSeats.get() : nullptr;
    if (!dock) return false;
    for (std::size_t slot = 0; slot < dock->shipActor.size() && slot < dock->use.size(); ++slot) {
        Actor* ship = dock->shipActor[slot].get();
        if (!dock->use[slot] || !ship) continue;
        const auto free = std::find_if(portSeats.begin(), portSeats.end(), [](const PortSeat& s) {
            return s.unlock && s.shipState == ShipState::NoShip;
        });
        // No later slot could find a free seat either, so the search ends here.
        if (free == portSeats.end()) return false;
        // The slot is emptied before the ship leaves, so that the next request cannot send the
        // same ship again.
        dock->shipActor[slot] = nullptr;
        dock->use[slot] = false;
        free->shipState = ShipState::ShipGoing;
        // Set at departure, because SeaBurial asks for another ship when a berth in ShipGoing has
        // none, and the pass above takes a missing ship for a destroyed one.
        free->ship = &ship->transform();
        const std::size_t index = static_cast<std::size_t>(free - portSeats.begin());
        const engine::Transform* mooring = free->shipSeat.get();
        ship->SetPath(GetActorPath(0), false, false, true, 1);
        if (mooring) ship->SetPath(mooring->position(), false, false, true, 1);
        const engine::Ref<SaluteStand> self(this);
        const engine::Ref<Actor> sent(ship);
        ship->action += CallBack<>([self, sent, index] {
            SaluteStand* stand = self.get();
            Actor* moored = sent.get();
            if (!stand || !moored || index >= stand->portSeats.size()) return;
            PortSeat& berth = stand->portSeats[index];
            if (const engine::Transform* point = berth.shipSeat.get())
                engine::tweens::Rotate(moored->transform(), point->eulerAngles(), kMooringTurn,
                                       engine::RotateMode::Fast);
            // SeaBurial starts boarding only at CanUse, so the state changes on arrival, while the
            // half-second turn to the mooring's heading is still under way.
            berth.shipState = ShipState::CanUse;
            berth.ship = &moored->transform();
        });
        return true;
    }
    return false;
}

int SaluteStand::SaluteStandCharge(int baseCharge) const {
    return DirecotEffectData::Income(DirecotEffectData::saluteIncome, baseCharge);
}

int SaluteStand::Charge() {
    // Starting from 0 gives a stand without seats the price of a zero base. Charges of 100, 250
    // and 180 give SaluteStandCharge(250).
    int dearest = 0;
    for (const PortSeat& s : portSeats)
        dearest = std::max(dearest, s.charge);
    return SaluteStandCharge(dearest);
}

void SaluteStand::RegisterType() {
    engine::ComponentRegistry::Register<SaluteStand>("SaluteStand");
}
