/*
 * Sets up the bus line and keeps its roster. Awake collects the buses and stops,
 * InitElectricVehicle and AddBus then put buses in service, and Start hooks the dispatch and the
 * waiting check into the one-second list until OnDestroy takes them out. The stop numbers given in
 * Awake feed the drivers' meeting weights. carCount doubles as the index of the next depot spot,
 * which relies on buses entering service in list order.
 */
#include "venues/disposal/electric_vehicle.hpp"

#include <string>

#include "actors/actor.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "game/process_state.hpp"
#include "progression/direcot_effect_data.hpp"

// Fields() remaps the fields; these are not fields: the buses and stops that Awake collects, and
// the waiting customers.
void ElectricVehicle::RemapReferences(const engine::CloneMap& map) {
    for (auto& bus : buses)
        map.Remap(bus);
    for (auto& stop : busStations)
        map.Remap(stop);
    for (auto& rider : applyByBus) {
        map.Remap(rider.stop);
        map.Remap(rider.customer);
    }
}

void ElectricVehicle::Awake() {
    buses.clear();
    busStations.clear();
    applyByBus.clear();
    engine::Transform& venue = transform();
    // Both lists stay empty after this return, a state that ApplyByBus and BusPerform test for
    // before they send a bus.
    if (venue.childCount() < 2) {
        Log::Error("ElectricVehicle '" + gameObject().name() + "' needs its buses and its stops");
        return;
    }
    const engine::Transform& depot = *venue.GetChild(0);
    for (int i = 0; i < depot.childCount(); ++i) {
        engine::GameObject& spot = depot.GetChild(i)->gameObject();
        if (Bus* bus = spot.GetComponent<Bus>())
            buses.emplace_back(*bus);
        else
            Log::Error("ElectricVehicle: depot spot '" + spot.name() + "' has no Bus");
    }
    const engine::Transform& stops = *venue.GetChild(1);
    for (int i = 0; i < stops.childCount(); ++i) {
        BusStation* stop = stops.GetChild(i)->gameObject().GetComponent<BusStation>();
        if (!stop) continue;
        busStations.emplace_back(*stop);
        // Taken after the append, so numbering starts at 1 and a child without a BusStation leaves
        // no gap: if the second of three children lacks one, the third gets index 2.
        stop->index = static_cast<int>(busStations.size());
        stop->electricVehicle = this;
    }
}

void ElectricVehicle::Start() {
    // The dispatch is added first so that a customer who is given a bus this second has left the
    // queue before the check picks whom to show a bubble.
    ProcessState::Current().perSecondUpdataAction +=
        CallBack<>::Bind<&ElectricVehicle::ApplyByBus>(*this);
    ProcessState::Current().perSecondUpdataAction +=
        CallBack<>::Bind<&ElectricVehicle::CheckWaitingCustomers>(*this);
}

void ElectricVehicle::OnDestroy() {
    ProcessState::Current().perSecondUpdataAction -=
        CallBack<>::Bind<&ElectricVehicle::CheckWaitingCustomers>(*this);
    ProcessState::Current().perSecondUpdataAction -=
        CallBack<>::Bind<&ElectricVehicle::ApplyByBus>(*this);
}

float ElectricVehicle::IdleDriverWeight() const {
    return static_cast<float>(busStations.size() + 1);
}

// With 3 stops an idle driver weighs 4 and a loaded one 3, 2 or 1 from stop 1 to stop 3, so idle
// outweighs loaded and lower stop numbers outweigh higher ones.
float ElectricVehicle::LoadedDriverWeight(const BusStation& stop) const {
    return static_cast<float>(static_cast<int>(busStations.size()) - stop.index + 1);
}

void ElectricVehicle::InitElectricVehicle(int count) {
    carCount = 0;
    for (const auto& ref : buses) {
        Bus* bus = ref.get();
        if (!bus) continue;
        if (carCount < count) {
            bus->PutInService(IdleDriverWeight());
            ++carCount;
        } else if (engine::Transform* model = bus->busModel.get()) {
            model->gameObject().SetActive(false);
        }
    }
}

int ElectricVehicle::AddBus() {
    for (std::size_t i = 0; i < buses.size(); ++i) {
        Bus* bus = buses[i].get();
        if (!bus || bus->unlock) continue;
        bus->PutInService(IdleDriverWeight());
        ++carCount;
        return static_cast<int>(i);
    }
    return -1;
}

void ElectricVehicle::BusPerform() {
    if (buses.empty() || busStations.empty()) return;
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    if (prefs.GetInt(PrefKeys::FirstBusPerform) == 1) return;
    Bus* bus = buses.front().get();
    BusStation* stop = busStations.front().get();
    if (!bus || !stop) return;
    // Tells ApplyByBus that this bus has already been sent out, so its first customer gets a short
    // path to his stop instead of the full route from the depot.
    bus->IsPerform = true;
    bus->BusDepart(OutRoute(*bus, *stop), 0);
    // Stored after all the guards, so a call that finds no bus or stop leaves the performance for
    // a later one.
    prefs.SetInt(PrefKeys::FirstBusPerform, 1);
}

BusStation* ElectricVehicle::GetBusStation(int unitId) {
    for (const auto& ref : busStations)
        if (BusStation* stop = ref.get(); stop && stop->cemeteryUnitId == unitId) return stop;
    Log::Error("找不到车站 " + std::to_string(unitId));
    return nullptr;
}

bool ElectricVehicle::GetNextCarPosition(engine::Vector3& position) const {
    // With 2 buses in service the next is buses[2]; when the list holds just 2, nothing is left
    // and position stays untouched.
    if (carCount < 0 || carCount >= static_cast<int>(buses.size())) return false;
    const Bus* bus = buses[static_cast<std::size_t>(carCount)].get();
    if (!bus) return false;
    position = bus->transform().position();
    return true;
}

int ElectricVehicle::ElectricVehicleCharge(int baseCharge) {
    return DirecotEffectData::Income(DirecotEffectData::electricVehicleIncome, baseCharge);
}

void ElectricVehicle::RegisterType() {
    engine::ComponentRegistry::Register<ElectricVehicle>("ElectricVehicle");
    Bus::RegisterType();
    BusStation::RegisterType();
}
