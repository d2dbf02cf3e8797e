/*
 * Owns one model per building of the current world and carries out upgrades through them.
 * InitValue must run first: it builds the models, prepares the areas already open and only then
 * attaches the listener. Events reach HandleEvent, which passes the work to the selected model or,
 * for a building upgrade, to the one the event names. The panel's state is the selected model and
 * a flag for whether it is shown. Sums and refreshes cover the models of open areas, worked out
 * afresh on each call.
 */
#include "buildings/upgrade_ctrl.hpp"

#include <string>

#include "buildings/building_events.hpp"
#include "buildings/classes/building_models.hpp"
#include "buildings/repair_ctrl.hpp"
#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/listener_keys.hpp"
#include "framework/log.hpp"
#include "game/game_scene_manager.hpp"
#include "venues/arrival/white_car.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace {

namespace K = GameEventKey;

// Building ids by area. Each id needs a case in Slot, because InitValue dereferences Slot's result
// unchecked; 22 is in no area and has no slot.
constexpr std::initializer_list<int> kBase{10, 11, 12, 13, 14, 15, 16};
constexpr std::initializer_list<int> kCrematoriumArea{17, 18, 19, 20, 21};
constexpr std::initializer_list<int> kSecondCemetery{23};
constexpr std::initializer_list<int> kPortArea{24, 25, 26, 27};
constexpr std::uint32_t kKeys[] = {K::BuildingUpgrade, K::SelectBuilding,   K::UpdateBuidingUI,
                                   K::UnitUpgrade,     K::HideUpgradePanel, K::ShowUpgradePanel};

GameSceneManager* Registry() {
    return engine::FindObjectOfType<GameSceneManager>();
}

}  // namespace

// Gives the address of the owning pointer, so InitValue can fill it and Model can read it through
// one mapping. An unknown id gives nullptr, while a known id may still have an empty slot, such as
// 24 when only world 1 has been set up.
std::unique_ptr<BuildingBase>* UpgradeCtrl::Slot(int buildingId) {
    switch (buildingId) {
        case 10:
            return &parkingBuilding;
        case 11:
            return &hallBuilding;
        case 12:
            return &farewellBuilding;
        case 13:
            return &embalmingBuilding;
        case 14:
            return &cemeteryBuilding;
        case 15:
            return &staffBuilding;
        case 16:
            return &vaultBuilding;
        case 17:
            return &memorialBuilding;
        case 18:
            return &cremationBuilding;
        case 19:
            return &cremationIdleBuilding;
        case 20:
            return &boneAshBuilding;
        case 21:
            return &whiteCarBuilding;
        case 23:
            return &subsidiaryCemeteryBuilding;
        case 24:
            return &shipyardBuilding;
        case 25:
            return &saluteStandBuilding;
        case 26:
            return &bartizanBuilding;
        case 27:
            return &carriageBuilding;
        default:
            return nullptr;
    }
}

BuildingBase* UpgradeCtrl::Model(int buildingId) {
    std::unique_ptr<BuildingBase>* slot = Slot(buildingId);
    return slot ? slot->get() : nullptr;
}

void UpgradeCtrl::InitValue(int worldId) {
    // Cleared before the slots are refilled: the assignment below destroys the old model, and this
    // raw pointer would dangle.
    m_curSelectBuding = nullptr;
    m_bIsSelecte = false;
    const GameData* tables = DataCenter::Instance().gd.get();
    if (!tables || tables->idBuilingDict.empty()) {
        Log::Warn("UpgradeCtrl::InitValue: no building rows of world " + std::to_string(worldId) +
                  " loaded, so no building models");
        return;
    }
    // World 3 takes 10 to 16, 23 and 24 to 27; any other world takes 10 to 21. Either way that is
    // 12 models.
    std::vector<int> ids(kBase);
    const std::initializer_list<int>& areas = worldId == 3 ? kSecondCemetery : kCrematoriumArea;
    ids.insert(ids.end(), areas);
    if (worldId == 3) ids.insert(ids.end(), kPortArea);
    for (int id : ids) {
        std::unique_ptr<BuildingBase>& slot = *Slot(id);
        slot = CreateBuildingModel(id);
        if (!slot) {
            Log::Error("UpgradeCtrl::InitValue: no model of building " + std::to_string(id));
            continue;
        }
        slot->InitValue(id);
    }

    RepairCtrl::Instance().IninValue();
    // The base buildings are prepared regardless, the others only if their area is open by now; an
    // area that opens later joins through its own Init method.
    InitShowUnitBuildings(kBase);
    if (GameSceneManager* scene = Registry()) {
        if (Crematorium* area = scene->crematorium.get();
            area && area->state == UnlockState::Unlock)
            InitCrematorium();
        if (SubsidiaryCemetery::IsUnlock()) InitSubsidiaryCemetery();
        if (Port::IsUnlock()) InitPort();
    }

    // Attached once the slots are filled, since a handler that ran earlier would look up models
    // that are not there yet.
    AttachListenerToKeys(*this, kKeys);
    UpdateBuildingMessage();
    UpdateBuildingStatus();
}

void UpgradeCtrl::Detach() {
    DetachListenerFromKeys(*this, kKeys);
}

// Skips ids without a model, so an area may be named even in a world that does not have it.
void UpgradeCtrl::InitShowUnitBuildings(std::initializer_list<int> ids) {
    for (int id : ids)
        if (BuildingBase* model = Model(id)) model->InitShowUnitBuilding();
}

void UpgradeCtrl::InitCrematorium() {
    InitShowUnitBuildings(kCrematoriumArea);
}

void UpgradeCtrl::InitSubsidiaryCemetery() {
    InitShowUnitBuildings(kSecondCemetery);
}

void UpgradeCtrl::InitPort() {
    InitShowUnitBuildings(kPortArea);
}

// Filters by lock and then by model, as an open area may have no model in this world. The slots
// keep ownership, so the list is for immediate use and must not be held across InitValue.
std::vector<BuildingBase*> UpgradeCtrl::PresentModels() {
    std::vector<int> ids(kBase);
    if (Crematorium::IsUnlock()) ids.insert(ids.end(), kCrematoriumArea);
    if (SubsidiaryCemetery::IsUnlock()) ids.insert(ids.end(), kSecondCemetery);
    if (Port::IsUnlock()) ids.insert(ids.end(), kPortArea);
    std::vector<BuildingBase*> models;
    for (int id : ids)
        if (BuildingBase* model = Model(id)) models.push_back(model);
    return models;
}

void UpgradeCtrl::UpdateBuildingMessage() {
    for (BuildingBase* model : PresentModels())
        model->UpdateBuildingMessage();
}

void UpgradeCtrl::UpdateBuildingStatus() {
    for (BuildingBase* model : PresentModels())
        model->UpdateBuildingStatus();
}

float UpgradeCtrl::GetSum() {
    float sum = 0;
    for (BuildingBase* model : PresentModels())
        sum += model->GetAllSum();
    return sum;
}

// A missing model counts as not at max, so one absent building makes the answer false; an empty
// list gives true.
bool UpgradeCtrl::AllAtMax(std::initializer_list<int> ids) {
    for (int id : ids) {
        const BuildingBase* model = Model(id);
        if (!model || !model->GetLevelMax()) return false;
    }
    return true;
}

// The base buildings must be at max, then each area the scene has must be both open and at max. An
// area the scene lacks is passed over: with everything else at max, a locked port gives false and
// no port at all gives true. Without a scene registry the base buildings alone decide.
bool UpgradeCtrl::GetAllLevelMax() {
    if (!AllAtMax(kBase)) return false;
    GameSceneManager* scene = Registry();
    if (!scene) return true;
    if (scene->crematorium) {
        const WhiteCar* car = scene->whiteCar.get();
        // Building 21 is judged apart from 17 to 20: a car with IsLock set counts as done whatever
        // its level.
        const bool carDone = (car && car->IsLock) || AllAtMax({21});
        if (!Crematorium::IsUnlock() || !AllAtMax({17, 18, 19, 20}) || !carDone) return false;
    }
    if (scene->subsidiaryCemetery &&
        (!SubsidiaryCemetery::IsUnlock() || !AllAtMax(kSecondCemetery)))
        return false;
    if (scene->port && (!Port::IsUnlock() || !AllAtMax(kPortArea))) return false;
    return true;
}

void UpgradeCtrl::UpdateView() {
    if (m_bIsSelecte && m_curSelectBuding) m_curSelectBuding->UpdateUIView(false, 0, false);
}

// An unknown id is only logged and leaves the earlier selection in place, which is then shown with
// the new tag and tab. With no earlier selection nothing is shown.
void UpgradeCtrl::SelectBuilding(int id, int selecteUnitTag, bool isSelectManager) {
    if (BuildingBase* model = Model(id)) {
        m_curSelectBuding = model;
    } else {
        Log::Warn("UpgradeCtrl::SelectBuilding: no model of building " + std::to_string(id) +
                  " in this world");
    }
    if (!m_curSelectBuding) return;
    m_bIsSelecte = true;
    m_curSelectBuding->UpdateUIView(true, selecteUnitTag, isSelectManager);
}

bool UpgradeCtrl::HandleEvent(std::uint32_t key, const EventPayload& paramList) {
    switch (key) {
        case K::BuildingUpgrade:
            return UpgradeBuilding(paramList);
        case K::SelectBuilding:
            return Select(paramList);
        case K::UpdateBuidingUI:
            if (m_bIsSelecte && m_curSelectBuding) m_curSelectBuding->UpdateUIView(false, 0, false);
            return true;
        case K::UnitUpgrade:
            return UpgradeUnit(paramList);
        // Show and hide change only the flag. The selection survives hiding, so showing again
        // brings back the same model; with nothing selected, showing does nothing.
        case K::ShowUpgradePanel:
            if (m_curSelectBuding) m_bIsSelecte = true;
            return true;
        case K::HideUpgradePanel:
            m_bIsSelecte = false;
            return true;
        default:
            return true;
    }
}

// The building the event names is upgraded, never merely the selected one: a request left over
// from another panel must not level up (or make free) whatever is selected now.
bool UpgradeCtrl::UpgradeBuilding(const EventPayload& paramList) {
    // Some building must be selected, although the one upgraded comes from the event; without a
    // selection the request is dropped and the result is still true.
    if (!m_curSelectBuding) return true;
    const auto* request = paramList.As<GameEvents::BuildingUpgrade>();
    if (!request) return false;
    BuildingBase* model = Model(request->buildingId);
    if (!model) {
        Log::Error("UpgradeCtrl::HandleEvent : BuildingUpgrade names building " +
                   std::to_string(request->buildingId) + ", which has no model in this world");
        return false;
    }
    if (request->free) model->SetBuildingCost(0);
    model->Upgarde();
    return true;
}

bool UpgradeCtrl::UpgradeUnit(const EventPayload& paramList) {
    if (!m_curSelectBuding) return true;
    const auto* request = paramList.As<GameEvents::UnitUpgrade>();
    if (!request) return false;
    // Goes to the selected model even while the panel is hidden; whether dataId belongs to that
    // building is not checked here.
    m_curSelectBuding->UpgardeUnit(request->dataId, request->cost);
    return true;
}

bool UpgradeCtrl::Select(const EventPayload& paramList) {
    const auto* request = paramList.As<GameEvents::SelectBuilding>();
    if (!request) {
        Log::Error("UpgradeCtrl::->HandleEvent : SelectBuilding param1 is null");
        return false;
    }
    SelectBuilding(request->buildingId, request->unitTag, request->managerTab);
    return true;
}
