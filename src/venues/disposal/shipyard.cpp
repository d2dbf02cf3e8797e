/*
 * Keeps the dock's slot lists in step, sets the dock up and shows the half-built ship in stages.
 * InitShipyard must come first: it fills the lists from `builds`, opens the first slots through
 * AddShipSeat and starts the build clock `madeTime`. Init hooks StageTick into a one-second list,
 * and StageTick turns the time left into a visible stage until OnDestroy unhooks it. A slot goes
 * from closed to open to taken; FirstFreeSlot picks the next berth and FreeLostSlots gives back a
 * taken one whose ship is gone.
 */
#include "venues/disposal/shipyard.hpp"
#include "game/process_state.hpp"

#include <algorithm>
#include <string>

#include "engine/scene_loader.hpp"
#include "framework/effect_manager.hpp"
#include "framework/log.hpp"
#include "venues/service_bar.hpp"

namespace {

const engine::Vector3 kUnlockAbove{0, 0.5f, 0};
const engine::Vector3 kUnlockTurn{90, 0, 0};
constexpr float kUnlockSize = 0.7f;

}  // namespace

int ShipSeat::FirstFreeSlot() const {
    for (std::size_t i = 0; i < unlock.size() && i < use.size() && i < shipActor.size(); ++i)
        if (unlock[i] && !use[i]) return static_cast<int>(i);
    return -1;
}

bool ShipSeat::ShipComingIn() const {
    return !use.empty() && use[0] && !shipActor.empty() && !shipActor[0] && incoming;
}

void ShipSeat::FreeLostSlots() {
    // Slot 0 is taken but has no actor while `incoming` sails to it, so that case is spared;
    // freeing it would hand the berth to a second ship.
    for (std::size_t i = 0; i < use.size() && i < shipActor.size(); ++i)
        if (use[i] && !shipActor[i] && !(i == 0 && incoming)) use[i] = false;
}

// `shipSeats` is a unique_ptr, so the copy is spelled out by hand; a member added to the class
// must be added here too, or clones start with its default.
Shipyard::Shipyard(const Shipyard& other)
    : Cloneable(other),
      builds(other.builds),
      shipPartiallyPreparedProductsModel(other.shipPartiallyPreparedProductsModel),
      shipModel(other.shipModel),
      cameraOffsetPoint(other.cameraOffsetPoint),
      mechanicAnimator(other.mechanicAnimator),
      upgradePointList(other.upgradePointList),
      centerPoint(other.centerPoint),
      shipSeats(other.shipSeats ? std::make_unique<ShipSeat>(*other.shipSeats) : nullptr),
      barPoint(other.barPoint),
      shipCount(other.shipCount),
      lastTargetPosition(other.lastTargetPosition),
      initCount(other.initCount) {}

// Fields() remaps the fields; these are not fields: the ship seats InitShipyard builds.
void Shipyard::RemapReferences(const engine::CloneMap& map) {
    if (!shipSeats) return;
    map.Remap(shipSeats->seat);
    map.Remap(shipSeats->bar);
    for (auto& slot : shipSeats->shipSeat)
        map.Remap(slot);
}

void Shipyard::Init() {
    ++initCount;
    // Removing before adding keeps a single entry in the list when Init runs again; a second entry
    // would tick twice a second.
    ProcessState::Current().perSecondUpdataAction -= CallBack<>::Bind<&Shipyard::StageTick>(*this);
    ProcessState::Current().perSecondUpdataAction += CallBack<>::Bind<&Shipyard::StageTick>(*this);
}

void Shipyard::OnDestroy() {
    // The list outlives this object and would otherwise call into a destroyed yard.
    ProcessState::Current().perSecondUpdataAction -= CallBack<>::Bind<&Shipyard::StageTick>(*this);
}

void Shipyard::StageTick() {
    if (shipSeats) ChangeShipModel(shipSeats->madeTime);
}

void Shipyard::InitShipyard(float time, int count) {
    ShipSeat::makeTime = time;
    ShipSeat::isInterchange = false;
    if (!shipSeats) shipSeats = std::make_unique<ShipSeat>(static_cast<int>(builds.size()));
    ShipSeat& dock = *shipSeats;
    // Set on each call, so a repeated set-up restarts the ship under construction at the full time
    // while docked ships stay.
    dock.madeTime = time;
    dock.seat = transform().Find("CreateSeat");
    if (!dock.seat) Log::Error("Shipyard '" + gameObject().name() + "' has no CreateSeat");
    if (dock.shipSeat.empty())
        for (const BuildId& entry : builds) {
            dock.shipSeat.push_back(entry.build);
            dock.id = entry.unitId;
            dock.unlock.push_back(false);
            dock.use.push_back(false);
        }
    const int slots = static_cast<int>(dock.unlock.size());
    // Slots already open count towards `count`: with 5 slots, 1 open and `count` 3, two more open.
    // A `count` beyond the slots is cut to their number.
    for (int open = static_cast<int>(std::count(dock.unlock.begin(), dock.unlock.end(), true));
         open < std::min(count, slots); ++open)
        AddShipSeat(true);
    if (!dock.bar) {
        const engine::Transform* point = dock.seat.get();
        dock.bar =
            &service_bar::Create((point ? point->position() : transform().position()) + barPoint,
                                 transform())
                 .transform();
    }
}

void Shipyard::AddShipSeat(bool init) {
    if (!shipSeats) {
        Log::Error("Shipyard: a dock slot opened before the dock was set up");
        return;
    }
    ShipSeat& dock = *shipSeats;
    std::size_t slot = 0;
    while (slot < dock.unlock.size() && dock.unlock[slot])
        ++slot;
    if (slot == dock.unlock.size()) return;
    // Marked open before the scene lookup, so a slot without a "Lock" child is still usable and
    // only the log tells.
    dock.unlock[slot] = true;
    engine::Transform* place = slot < dock.shipSeat.size() ? dock.shipSeat[slot].get() : nullptr;
    engine::Transform* lock = place ? place->Find("Lock") : nullptr;
    if (!lock) {
        Log::Error("寻找不到log");
        return;
    }
    if (lock->childCount() > 0) lock->GetChild(0)->gameObject().SetActive(false);
    if (!init && !EffectManager::InstanceNull())
        EffectManager::Instance().GetUnlockExp(place->position() + kUnlockAbove,
                                               place->eulerAngles() + kUnlockTurn, kUnlockSize);
}

void Shipyard::ChangeShipModel(float time) {
    engine::GameObject* model = shipPartiallyPreparedProductsModel.get();
    engine::Transform* stages = model ? model->transform().Find("Model") : nullptr;
    if (!stages || stages->childCount() < 3) {
        Log::Error("Shipyard: the half-built ship has no three stages under Model");
        return;
    }
    const auto show = [stages](int stage, bool shown) {
        stages->GetChild(stage)->gameObject().SetActive(shown);
    };
    const float full = ShipSeat::makeTime;
    // With a full time of 30, 25 left shows stage 0, 15 swaps it for stage 1, 5 swaps that for
    // stage 2, and 0 or less clears all three. The middle branches hide only the stage before
    // their own.
    if (time > 0.66f * full) {
        show(0, true);
    } else if (time > 0.33f * full) {
        show(0, false);
        show(1, true);
    } else if (time > 0) {
        show(1, false);
        show(2, true);
    } else {
        for (int stage = 0; stage < 3; ++stage)
            show(stage, false);
    }
}

bool Shipyard::TryGetUpgradeFxPosition(int dataid, engine::Vector3& position) const {
    return UpgradeFxPosition(upgradePointList, dataid, position);
}

void Shipyard::RegisterType() {
    engine::ComponentRegistry::Register<Shipyard>("Shipyard");
}
