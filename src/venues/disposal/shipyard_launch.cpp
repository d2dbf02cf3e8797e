// Building a ship, launching it and mooring it at the dock.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/log.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/shipyard.hpp"
#include "venues/service_bar.hpp"

namespace {

constexpr float kShiftTime = 1;
// Longer than the 1 s shift, so the flag outlasts the moves, and shorter than the 3 s voyage of
// the new ship.
constexpr float kInterchangeTime = 2;
constexpr float kNewShipHold = 0.5f;
constexpr float kNoSlotRetry = 0.1f;
constexpr float kToRouteStart = 0.5f, kAlongRoute = 2, kIntoSlot = 0.5f;

}  // namespace

void Shipyard::Update() {
    PortCreateShip(engine::Time::deltaTime());
}

// `madeTime` doubles as the state: above 0 a ship is building, from 0 down to just above -1 it is
// finished and due for launch, at -1 or below the dock is idle. While `newShip` is set the clock
// stands still.
void Shipyard::PortCreateShip(float time) {
    if (!Port::IsUnlock() || !shipSeats) return;
    ShipSeat& dock = *shipSeats;
    if (dock.madeTime > 0 && !dock.newShip) {
        // The clamp at 0 keeps a long frame from jumping over the launch range: 0.2 left minus a
        // step of 1.5 would give -1.3, which reads as idle, and the ship would never be launched.
        dock.madeTime =
            std::max(0.0f, dock.madeTime - DirecotEffectData::TimerStep(
                                               DirecotEffectData::createShipEfficiency, time));
        dock.barProgress = ShipSeat::makeTime > 0 ? 1 - dock.madeTime / ShipSeat::makeTime : 1.0f;
        service_bar::Fill(dock.bar, dock.barProgress);
        const engine::Transform* bar = dock.bar.get();
        // A hidden bar marks the first frame of a build, so the animation is not restarted every
        // frame; ShowBuilding must follow, as it shows the bar.
        if (bar && !bar->gameObject().activeSelf()) Mechanic("Work");
        ShowBuilding(true);
    }
    if (dock.madeTime <= 0 && dock.madeTime > -1 && !dock.newShip) Launch();
    dock.FreeLostSlots();
    if (dock.madeTime <= -1)
        dock.madeTime = dock.FirstFreeSlot() >= 0 ? ShipSeat::makeTime.value() : ShipSeat::kIdle;
}

void Shipyard::Launch() {
    ShipSeat& dock = *shipSeats;
    // Clears the last stage; the branch for stage 0 hides nothing, so stage 2 would otherwise
    // stand beside it in the next build.
    ChangeShipModel(-1);
    if (engine::GameObject* model = shipPartiallyPreparedProductsModel.get())
        model->SetActive(false);
    ++shipCount;
    const std::size_t level = static_cast<std::size_t>(std::max(scnenCurLevel, 1)) - 1;
    // Level 0 or 1 takes the first template, level 3 the third; a level past the list or an empty
    // entry falls back to the first.
    engine::GameObject* shipTemplate = level < shipModel.size() ? shipModel[level].get() : nullptr;
    if (!shipTemplate && !shipModel.empty()) shipTemplate = shipModel.front().get();
    engine::Transform* point = dock.seat.get();
    if (!shipTemplate || !point) {
        Log::Error("Shipyard: no ship template or building point to launch ship " +
                   std::to_string(shipCount));
    } else {
        engine::GameObject& ship = engine::Instantiate(*shipTemplate, point);
        ship.transform().set_position(point->position());
        ship.set_name("Ship_" + std::to_string(shipCount));
        ship.SetActive(true);
        // Set before the routine starts, which gives up when `newShip` is null.
        dock.newShip = &ship;
        StartCoroutine(ShipGotoSeatFromPort());
    }
    if (engine::Transform* bar = dock.bar.get()) bar->gameObject().SetActive(false);
    Mechanic("Idle");
    dock.madeTime = ShipSeat::kIdle;
}

void Shipyard::ShowBuilding(bool shown) {
    if (engine::Transform* bar = shipSeats->bar.get()) bar->gameObject().SetActive(shown);
    if (engine::GameObject* model = shipPartiallyPreparedProductsModel.get())
        model->SetActive(shown);
}

void Shipyard::Mechanic(const char* state) {
    if (engine::Animator* animator = mechanicAnimator.get()) animator->Play(state);
}

engine::Routine Shipyard::ShipGotoSeatFromPort() {
    // A ship still on its way into slot 0 holds no entry yet, so the shift could not move it.
    shipSeats->FreeLostSlots();
    int slot = shipSeats->FirstFreeSlot();
    while (slot < 0 || shipSeats->ShipComingIn()) {
        co_await engine::WaitForSeconds{kNoSlotRetry};
        shipSeats->FreeLostSlots();
        slot = shipSeats->FirstFreeSlot();
    }
    ShipSeat& dock = *shipSeats;
    engine::GameObject* ship = dock.newShip.get();
    if (!ship) co_return;
    // Claimed here and filled below with no co_await in between, so FreeLostSlots does not run on
    // a half-moved dock.
    dock.use[static_cast<std::size_t>(slot)] = true;
    std::vector<engine::Vector3> route;
    if (const engine::Transform* path = transform().Find("CreateSeat/Path"))
        for (int i = 0; i < path->childCount(); ++i)
            route.push_back(path->GetChild(i)->position());
    ShipSeat::isInterchange = true;
    // Runs from the free slot downwards, so that no entry is overwritten before it has moved: with
    // slot 2 free, the ship in 1 goes to 2, then the one in 0 to 1. With slot 0 free nothing
    // moves.
    for (std::size_t j = static_cast<std::size_t>(slot); j >= 1; --j) {
        Actor* docked = dock.shipActor[j - 1].get();
        const engine::Transform* place = dock.shipSeat[j].get();
        if (!docked || !place) break;
        engine::tweens::Move(docked->transform(), place->position(), kShiftTime);
        dock.shipActor[j] = docked;
    }
    StartCoroutine(ClearInterchange());
    dock.shipActor[0] = nullptr;
    // Holds slot 0 for the ship: with no actor there yet, FreeLostSlots would otherwise free it.
    dock.incoming = ship;

    const engine::Transform* slotZero = dock.shipSeat[0].get();
    const engine::Vector3 berth = slotZero ? slotZero->position() : ship->transform().position();
    // Leaves exactly two waypoints: extra path points are dropped and missing ones become the
    // berth, so route[0] and route[1] exist.
    route.resize(2, berth);
    // The voyage lasts 3 s, in which yard or ship may be destroyed, so the callback holds
    // references and checks them.
    const engine::Ref<Shipyard> self(this);
    const engine::Ref<engine::GameObject> launched(ship);
    engine::Sequence& voyage = engine::tweens::NewSequence();
    voyage.Append(engine::tweens::Move(ship->transform(), route[0], kToRouteStart))
        .Append(engine::tweens::Move(ship->transform(), route[1], kAlongRoute))
        .Append(engine::tweens::Move(ship->transform(), berth, kIntoSlot))
        .AppendCallback([self, launched] {
            Shipyard* yard = self.get();
            engine::GameObject* moored = launched.get();
            if (!yard || !yard->shipSeats || !moored) return;
            Actor* actor = moored->GetComponent<Actor>();
            if (!actor) {
                Log::Error("Shipyard: ship '" + moored->name() + "' has no Actor; slot 0 freed");
                yard->shipSeats->use[0] = false;
                engine::Destroy(moored);
                return;
            }
            // From here the actor holds the slot, and clearing `incoming` lets the next waiting
            // ship start its shift.
            yard->shipSeats->shipActor[0] = actor;
            yard->shipSeats->incoming = nullptr;
        });
    voyage.SetTarget(ship);
    co_await engine::WaitForSeconds{kNewShipHold};
    // Lets PortCreateShip count down the next ship while this one is still sailing.
    shipSeats->newShip = nullptr;
}

engine::Routine Shipyard::ClearInterchange() {
    co_await engine::WaitForSeconds{kInterchangeTime};
    ShipSeat::isInterchange = false;
}
