// The carriage venue's set-up, fare, level models and tip points over its shuttle venue.
#include "venues/disposal/carriage.hpp"

#include "data/data_center.hpp"
#include "engine/scene_loader.hpp"
#include "framework/effect_manager.hpp"
#include "framework/log.hpp"

namespace {

constexpr const char* kCarrow = "Bus/Car_Minibus_1/Carrow";
const engine::Vector3 kLevelUpPoints[] = {{67.18f, 4, -11.61f}, {67.30466f, 4, -7.88f}};

}  // namespace

void Carriage::Init() {
    WhiteCar* shuttle = whiteCar.get();
    if (!shuttle) {
        Log::Warn("Carriage: no shuttle venue to set up");
        return;
    }
    // The variant is set after Init(), so the carriage type stands whatever Init() leaves in that
    // field.
    shuttle->Init();
    shuttle->whiteCarType = WhiteCarType::Carriage;
}

void Carriage::AddCar(bool /*init*/) {
    if (WhiteCar* shuttle = whiteCar.get()) shuttle->AddCar();
}

// The fare is kept in the shuttle, not here; without a shuttle the value is dropped and Charge()
// reports 0.
void Carriage::SetCharge(int charge) {
    if (WhiteCar* shuttle = whiteCar.get()) shuttle->whiteCarCharge = charge;
}

int Carriage::Charge() {
    WhiteCar* shuttle = whiteCar.get();
    return shuttle ? shuttle->Charge() : 0;
}

void Carriage::UpgradeScene(int level, bool isInit) {
    SceneBuildBase::UpgradeScene(level, isInit);
    const WhiteCar* shuttle = whiteCar.get();
    if (!shuttle) return;
    // Levels count from 1 and model children from 0, so level 3 shows child 2. Level 0 or below
    // falls back to child 0. The upper limit is read from the first bus alone: if it has 5 models,
    // level 7 shows child 4 on all buses.
    int model = level - 1;
    if (model < 0) {
        model = 0;
    } else if (!shuttle->buses.empty() && shuttle->buses.front()) {
        const engine::Transform* models = shuttle->buses.front()->transform().Find(kCarrow);
        const int count = models ? models->childCount() : 0;
        if (model >= count) model = count - 1;
    }
    // The effect belongs to a real upgrade, so set-up with isInit skips it. The manager is tested
    // first because Instance() is called on it right after.
    if (!isInit && !EffectManager::InstanceNull())
        for (const engine::Vector3& at : kLevelUpPoints)
            EffectManager::Instance().GetLevelUpExp(at);
    for (const engine::Ref<Bus>& bus : shuttle->buses) {
        const engine::Transform* models = bus ? bus->transform().Find(kCarrow) : nullptr;
        if (!models) continue;
        // Each child is switched on or off, not just the new one, so the model of the previous
        // level disappears in the same pass.
        for (int i = 0; i < models->childCount(); ++i)
            models->GetChild(i)->gameObject().SetActive(i == model);
    }
}

bool Carriage::TryGetUpgradeFxPosition(int dataid, engine::Vector3& position) const {
    return UpgradeFxPosition(upgradePointList, dataid, position);
}

bool Carriage::TryGetTipPosition(int unitID, int dataId, engine::Vector3& tipPosition) const {
    const WhiteCar* shuttle = whiteCar.get();
    return unitID == GameDataID::PortCarriageCount && shuttle &&
           ItemTipPosition(shuttle->buildIds, dataId, tipPosition);
}

void Carriage::RegisterType() {
    engine::ComponentRegistry::Register<Carriage>("Carriage");
}
