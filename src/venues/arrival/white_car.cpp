/*
 * Keeps a row of cars and the riders waiting for them. Init collects the cars from the scene and
 * has to run before InitWhiteCar, because AddCar opens the first car in that list that is still
 * locked. Once AddCar has set `unlock`, ApplyDriveCar puts riders into actorQueue; before that
 * they walk to the parking lot. From Start to OnDestroy, DriveCar is called by the per-second
 * action.
 */
#include "venues/arrival/white_car.hpp"
#include "game/process_state.hpp"

#include <algorithm>
#include <string>

#include "actors/actor.hpp"
#include "actors/animation_name.hpp"
#include "actors/npc.hpp"
#include "engine/scene_loader.hpp"
#include "framework/effect_manager.hpp"
#include "framework/log.hpp"
#include "progression/direcot_effect_data.hpp"

namespace {

const engine::Vector3 kLevelUpEffectPoint{-51.9f, 0.4f, 4.6f};

}  // namespace

// Fields() remaps the fields; these are not fields: the cars and the riders waiting for one.
void WhiteCar::RemapReferences(const engine::CloneMap& map) {
    for (auto& car : buses)
        map.Remap(car);
    for (auto& leader : actorQueue)
        map.Remap(leader);
}

void WhiteCar::Start() {
    ProcessState::Current().perSecondUpdataAction += CallBack<>::Bind<&WhiteCar::DriveCar>(*this);
}

void WhiteCar::OnDestroy() {
    // Must match the binding made in Start, or the per-second action would go on calling a
    // destroyed object.
    ProcessState::Current().perSecondUpdataAction -= CallBack<>::Bind<&WhiteCar::DriveCar>(*this);
}

void WhiteCar::Init() {
    const engine::Transform* row = transform().Find("Bus");
    if (!row) {
        Log::Error("WhiteCar '" + gameObject().name() + "' has no child Bus with its cars");
        return;
    }
    // Emptied first, so that a repeated Init does not list the cars twice.
    buses.clear();
    for (int i = 0; i < row->childCount(); ++i) {
        engine::GameObject& spot = row->GetChild(i)->gameObject();
        Bus* car = spot.GetComponent<Bus>();
        if (!car) {
            Log::Error("WhiteCar: car spot '" + spot.name() + "' has no Bus");
            continue;
        }
        buses.emplace_back(*car);
        if (NPC* driver = car->driver.get()) driver->HideBoxCollider();
        // A locked car keeps its place in the list with its model hidden.
        if (engine::Transform* model = car->busModel.get(); model && !car->unlock)
            model->gameObject().SetActive(false);
    }
}

void WhiteCar::InitWhiteCar(int count) {
    if (IsLock) return;
    for (int i = 0; i < count; ++i)
        AddCar();
}

int WhiteCar::LockedCars() const {
    return static_cast<int>(std::count_if(buses.begin(), buses.end(),
                                          [](const auto& car) { return car && !car->unlock; }));
}

void WhiteCar::AddCar() {
    if (IsLock) {
        unlock = false;
        return;
    }
    ++carCount;
    // From here on ApplyDriveCar queues riders instead of sending them on foot.
    unlock = true;
    for (std::size_t i = 0; i < buses.size(); ++i) {
        Bus* car = buses[i].get();
        if (!car || car->unlock) continue;
        // The number passed is the car's place in the row counted from 1, so the car at index 0
        // gets 1.
        car->PutInService(static_cast<float>(i + 1));
        if (NPC* driver = car->driver.get()) driver->IdleAnimation();
        car->CarriageIdle();
        return;
    }
    Log::Warn("WhiteCar '" + gameObject().name() + "' has no locked car left to open");
}

void WhiteCar::ApplyDriveCar(Actor& leader) {
    if (unlock)
        actorQueue.emplace_back(leader);
    else
        WalkToParkingLot(leader);
}

int WhiteCar::WhiteCharge(int baseCharge) const {
    // A carriage earns with its own bonus only, while the other type also gets the one shared by
    // all white cars.
    if (whiteCarType == WhiteCarType::Carriage)
        return DirecotEffectData::Income(DirecotEffectData::carriageIncome, baseCharge);
    return DirecotEffectData::Income(DirecotEffectData::buggyIncome,
                                     DirecotEffectData::WhiteCarAllIncome, baseCharge);
}

void WhiteCar::UpgradeScene(int level, bool isInit) {
    SceneBuildBase::UpgradeScene(level, isInit);
    // Levels restored at start play no effect, and neither does an upgrade without an effect
    // manager.
    if (!isInit && !EffectManager::InstanceNull())
        EffectManager::Instance().GetLevelUpExp(kLevelUpEffectPoint);
}

void WhiteCar::RegisterType() {
    engine::ComponentRegistry::Register<WhiteCar>("WhiteCar");
}
