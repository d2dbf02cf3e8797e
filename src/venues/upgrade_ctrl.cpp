/*
 * Builds one model per building of the loaded world, remembers which is selected, and turns
 * messages from the event bus into calls on the models. InitValue fills the slots, applies saved
 * levels and only then attaches to the bus; from there HandleEvent dispatches to the selection and
 * upgrade methods. The id lists at the top define the areas, and the passes over several models
 * are built from them. Whether an area is open is asked again on each pass, so a newly opened area
 * joins without rebuilding anything.
 */
#include "venues/upgrade_ctrl.hpp"

#include <string>

#include "buildings/building_events.hpp"
#include "buildings/repair_ctrl.hpp"
#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/listener_keys.hpp"
#include "framework/log.hpp"
#include "game/game_scene_manager.hpp"
#include "venues/arrival/white_car.hpp"
#include "venues/classes/building_models.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace {

namespace K = GameEventKey;

// The buildings that InitValue creates for any world id. The order inside these lists is also the
// order in which models are created and visited.
constexpr std::initializer_list<int> kBase{
    GameDataID::Parking,  GameDataID::Hall,  GameDataID::Farewell, GameDataID::Embalming,
    GameDataID::Cemetery, GameDataID::Staff, GameDataID::Vault};
constexpr std::initializer_list<int> kCrematoriumArea{GameDataID::Memorial, GameDataID::Cremation,
                                                      GameDataID::CremationIdle,
                                                      GameDataID::BoneAsh, GameDataID::WhiteCar};
constexpr std::initializer_list<int> kSecondCemetery{GameDataID::SubsidiaryCemetery};
constexpr std::initializer_list<int> kPortArea{GameDataID::Shipyard, GameDataID::SaluteStand,
                                               GameDataID::Bartizan, GameDataID::Carriage};
// Shared by InitValue and Detach, so that what is attached is also detached. A new case in
// HandleEvent is reached only if its key is listed here too.
constexpr std::uint32_t kKeys[] = {K::BuildingUpgrade, K::SelectBuilding,   K::UpdateBuidingUI,
                                   K::UnitUpgrade,     K::HideUpgradePanel, K::ShowUpgradePanel};

// Searches the scene on each call and may return null, so callers test the result.
GameSceneManager* Registry() {
    return engine::FindObjectOfType<GameSceneManager>();
}

}  // namespace

// Returns the address of the owning pointer, not the model, so that InitValue can put a new model
// into it. An id without a case, such as 22, gives nullptr.
std::unique_ptr<BuildingBase>* UpgradeCtrl::Slot(int buildingId) {
    switch (buildingId) {
        case GameDataID::Parking:
            return &parkingBuilding;
        case GameDataID::Hall:
            return &hallBuilding;
        case GameDataID::Farewell:
            return &farewellBuilding;
        case GameDataID::Embalming:
            return &embalmingBuilding;
        case GameDataID::Cemetery:
            return &cemeteryBuilding;
        case GameDataID::Staff:
            return &staffBuilding;
        case GameDataID::Vault:
            return &vaultBuilding;
        case GameDataID::Memorial:
            return &memorialBuilding;
        case GameDataID::Cremation:
            return &cremationBuilding;
        case GameDataID::CremationIdle:
            return &cremationIdleBuilding;
        case GameDataID::BoneAsh:
            return &boneAshBuilding;
        case GameDataID::WhiteCar:
            return &whiteCarBuilding;
        case GameDataID::SubsidiaryCemetery:
            return &subsidiaryCemeteryBuilding;
        case GameDataID::Shipyard:
            return &shipyardBuilding;
        case GameDataID::SaluteStand:
            return &saluteStandBuilding;
        case GameDataID::Bartizan:
            return &bartizanBuilding;
        case GameDataID::Carriage:
            return &carriageBuilding;
        default:
            return nullptr;
    }
}

// Null covers two cases: an id that has no slot, and a slot left empty because this world lacks
// the building or its model could not be created.
BuildingBase* UpgradeCtrl::Model(int buildingId) {
    std::unique_ptr<BuildingBase>* slot = Slot(buildingId);
    return slot ? slot->get() : nullptr;
}

void UpgradeCtrl::InitValue(int worldId) {
    // Cleared before the slots are refilled: the selection points into one of the owned models,
    // and assigning a slot destroys the model it held.
    m_curSelectBuding = nullptr;
    m_bIsSelecte = false;
    const GameData* tables = DataCenter::Instance().gd.get();
    if (!tables || tables->idBuilingDict.empty()) {
        Log::Warn("UpgradeCtrl::InitValue: no building rows of world " + std::to_string(worldId) +
                  " loaded, so no building models");
        // Leaves before the listener is attached, so this call does not connect the object to the
        // upgrade events.
        return;
    }
    std::vector<int> ids(kBase);
    // World 3 gets 7 base buildings, 1 second cemetery and 4 of the port, 12 in all; any other id
    // gets the 7 and the 5 of the crematorium area, also 12.
    const std::initializer_list<int>& areas = worldId == 3 ? kSecondCemetery : kCrematoriumArea;
    ids.insert(ids.end(), areas);
    if (worldId == 3) ids.insert(ids.end(), kPortArea);
    for (int id : ids) {
        // Dereferenced without a test, which holds because each id in the lists has a case in
        // Slot. An id added to a list needs its case there as well.
        std::unique_ptr<BuildingBase>& slot = *Slot(id);
        slot = CreateBuildingModel(id);
        if (!slot) {
            Log::Error("UpgradeCtrl::InitValue: no model of building " + std::to_string(id));
            // The slot stays empty and the other buildings still load. Later passes skip the
            // missing model, but AllAtMax counts it as not finished.
            continue;
        }
        slot->InitValue(id);
    }

    RepairCtrl::Instance().IninValue();
    // The base buildings are applied unconditionally, the areas below only when they are already
    // open. An area that opens later is applied through SceneRegistry's functions called without
    // init.
    InitShowUnitBuildings(kBase);
    if (GameSceneManager* scene = Registry()) {
        if (Crematorium* area = scene->crematorium.get();
            area && area->state == UnlockState::Unlock)
            InitCrematorium();
        if (SubsidiaryCemetery::IsUnlock()) InitSubsidiaryCemetery();
        if (Port::IsUnlock()) InitPort();
    }

    // Attached after the models exist and their levels are applied, so that no upgrade event from
    // the bus meets a half-built set.
    AttachListenerToKeys(*this, kKeys);
    UpdateBuildingMessage();
    UpdateBuildingStatus();
}

void UpgradeCtrl::Detach() {
    DetachListenerFromKeys(*this, kKeys);
}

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

// Collects ids first and drops those without a model afterwards. In world 3 with the second
// cemetery open and the port closed, the result is 10 to 16 and then 23, eight models if all were
// created. The pointers are borrowed from the slots and last only until a slot is refilled.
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

// A missing model makes the answer false, unlike in PresentModels, where it is passed over. An
// empty list gives true.
bool UpgradeCtrl::AllAtMax(std::initializer_list<int> ids) {
    for (int id : ids) {
        const BuildingBase* model = Model(id);
        if (!model || !model->GetLevelMax()) return false;
    }
    return true;
}

// Areas are judged by whether the scene holds them: one that is absent is ignored, one that is
// present but closed makes the answer false. Without a scene the base buildings alone decide.
bool UpgradeCtrl::GetAllLevelMax() {
    if (!AllAtMax(kBase)) return false;
    GameSceneManager* scene = Registry();
    if (!scene) return true;
    if (scene->crematorium) {
        const WhiteCar* car = scene->whiteCar.get();
        // The car is tested apart from the other four buildings because its lock counts as done.
        // With IsLock set its level is not looked at; with no car in the scene its model must be
        // at maximum.
        const bool carDone = (car && car->IsLock) || AllAtMax({GameDataID::WhiteCar});
        if (!Crematorium::IsUnlock() ||
            !AllAtMax({GameDataID::Memorial, GameDataID::Cremation, GameDataID::CremationIdle,
                       GameDataID::BoneAsh}) ||
            !carDone)
            return false;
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

void UpgradeCtrl::SelectBuilding(int id, int selecteUnitTag, bool isSelectManager) {
    if (BuildingBase* model = Model(id)) {
        m_curSelectBuding = model;
    } else {
        Log::Warn("UpgradeCtrl::SelectBuilding: no model of building " + std::to_string(id) +
                  " in this world");
    }
    // Still null when the id was unknown and nothing had been selected before; then no panel
    // opens.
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
        case K::ShowUpgradePanel:
            // Showing needs a selection, while hiding below clears only the flag. The selected
            // model therefore survives a hide, and a later show resumes with it.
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
    // A selection must exist, yet it does not choose the target: with 11 selected and 14 in the
    // event, 14 is upgraded. Having no selection counts as handled and returns true.
    if (!m_curSelectBuding) return true;
    const auto* request = paramList.As<GameEvents::BuildingUpgrade>();
    if (!request) return false;
    BuildingBase* model = Model(request->buildingId);
    if (!model) {
        Log::Error("UpgradeCtrl::HandleEvent : BuildingUpgrade names building " +
                   std::to_string(request->buildingId) + ", which has no model in this world");
        return false;
    }
    // The cost is set to zero before the upgrade call, so a free upgrade takes the same path as a
    // paid one.
    if (request->free) model->SetBuildingCost(0);
    model->Upgarde();
    return true;
}

// Unlike a building upgrade, this goes to the selected model, so the selection must already be the
// building that owns the unit.
bool UpgradeCtrl::UpgradeUnit(const EventPayload& paramList) {
    if (!m_curSelectBuding) return true;
    const auto* request = paramList.As<GameEvents::UnitUpgrade>();
    if (!request) return false;
    m_curSelectBuding->UpgardeUnit(request->dataId, request->cost);
    return true;
}

bool UpgradeCtrl::Select(const EventPayload& paramList) {
    const auto* request = paramList.As<GameEvents::SelectBuilding>();
    if (!request) {
        Log::Error("UpgradeCtrl::->HandleEvent : SelectBuilding param1 is null");
        return false;
    }
    // An id without a model is only logged in there, so the event still counts as handled.
    SelectBuilding(request->buildingId, request->unitTag, request->managerTab);
    return true;
}
