// The level-ups of a building model and its start in the scene.

#include <optional>
#include <typeinfo>
#include <utility>

#include "buildings/building_base.hpp"
#include "buildings/building_events.hpp"
#include "buildings/building_level_data.hpp"
#include "buildings/upgrade_btn.hpp"
#include "data/data_center.hpp"
#include "engine/preference_store.hpp"
#include "framework/audio_manager.hpp"
#include "framework/g.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "framework/type_name.hpp"
#include "framework/world_controller.hpp"
#include "game/ads_ctrl.hpp"
#include "game/camera_manager.hpp"
#include "game/process_state.hpp"
#include "game/world.hpp"
#include "game/world_hud.hpp"
#include "progression/direcot_effect_data.hpp"
#include "progression/director_manager.hpp"
#include "progression/mission_mgr.hpp"
#include "sdk/game_ga_event.hpp"

namespace {

// Serves both kinds of level-up: the id in the text is a data id for a unit and a building id for
// a building.
void LogSaveFailure(int id) {
    Log::Warn("ReceptionBuilding::Upgarde -> id " + std::to_string(id) + "is not Exist data");
}

void PlayUnlockSound() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Unlock();
}

}  // namespace

// Statuses other than Upgrade and Buy cost no money, so they return 0. Otherwise the
// "upgrade_cost_reduction" effect is taken off as a fraction and the result is cut to whole money:
// cost 10 with reduction 0.25 gives 7.5, so 7 is charged. A reduction above 1 would turn the price
// negative, hence the floor at 0.
int BuildingBase::UnitPrice(const UnitViewModle& record, CostStatus status) {
    if (status != CostStatus::Upgrade && status != CostStatus::Buy) return 0;
    const float reduction = DirecotEffectData::Effect("upgrade_cost_reduction");
    const int pay = static_cast<int>((1.0f - reduction) * static_cast<float>(record.uUpgradeCost));
    return pay < 0 ? 0 : pay;
}

// Outside a live world there is no wallet, and the points are dropped silently.
void BuildingBase::AddProgressPoints(float points) {
    World* game = Game();
    if (!game) return;
    game->wallet().AddSumOfAllUnits(points);
}

// Checks everything that can refuse the purchase first, then pays, saves the level, credits
// points, refreshes the panel and reports to the missions. Each early return before UseMoney
// leaves money and level as they were.
void BuildingBase::UpgardeUnit(int id, CostStatus status) {
    UnitViewModle* record = FindUnitRecord(id);
    if (!record) {
        Log::Warn("BuildingBase::UpgardeUnit: data id " + std::to_string(id) +
                  " is not shown by building " + std::to_string(GetBuildingID()));
        return;
    }
    if (record->uIsBeUsed || record->uIsManagerLimit) return;
    // A level of 0 means not bought yet and is valid; -1 means the data id could not be resolved.
    // The value is kept because the points below depend on the level being left, not the one
    // reached.
    const int old = BuildingLevelData::GetLevelByDataID(id);
    if (old < 0) {
        LogSaveFailure(id);
        return;
    }
    if (old >= MaxLevel(id)) return;
    World* game = Game();
    if (!game) {
        Log::Error("BuildingBase::UpgardeUnit: no game controller");
        return;
    }
    const bool paidWithMoney = status == CostStatus::Upgrade || status == CostStatus::Buy;
    // Uses the same price for the balance check and the charge, so the reduction cannot differ
    // between the two.
    const int pay = UnitPrice(*record, status);
    if (pay > game->wallet().money()) {
        Log::Debug("BuildingBase::UpgardeUnit: " + std::to_string(pay) + " money needed for " +
                   std::to_string(id) + ", " + std::to_string(game->wallet().money()) + " held");
        return;
    }

    // Paid in full first; the level is saved only then (its data id is known to be listed).
    if (paidWithMoney && record->uUpgradeCost >= 1)
        game->wallet().UseMoney(pay, "item_upgarde_" + std::to_string(id));
    if (!BuildingLevelData::AddLevelByDataID(id)) {
        LogSaveFailure(id);
        return;
    }
    // The record is looked up again after the wallet and level calls rather than reusing the
    // earlier pointer.
    record = FindUnitRecord(id);
    if (record->uUpgradeCost == 0) Log::Error("UpgardeUnit->花费为零！");
    ++m_iCurAllLevel;
    // The check at the top refuses a record carrying this flag, so a repeated request for the same
    // item stops there while it is set.
    record->uIsBeUsed = true;

    bool starEffect = true;
    // A purchase by money, an ad, the no-ads product or a ticket earns the unit's unlock value; a
    // purchase the game grants does not.
    if (old == 0 && status != CostStatus::BuyFree) {
        PlayUnlockSound();
        // Values up to 0.0001 count as zero here: no points are credited and no star flies.
        const float value = BuildingLevelData::GetUnlockValueByDataID(id);
        if (value > 0.0001f)
            AddProgressPoints(value);
        else
            starEffect = false;
    } else {
        // Credits the reward of the level just left: going from 3 to 4 adds the reward of row 3.
        // With old at 0, which reaches this branch for a BuyFree purchase, the call returns
        // without adding points.
        BuildingLevelData::SumRewardBydataID(id, old);
    }
    WorldHud* hud = WorldHud::Current();
    if (starEffect && hud && hud->adsCtrl && hud->adsCtrl->IsShowMap) {
        hud->TestFlyStar(0);
        if (AudioManager* audio = AudioManager::instance.get()) audio->Star();
    }
    if (hud) hud->AllMapProgress(game->context().worldId);

    // Must follow the payment and the saved level, since it rebuilds the records from them; the
    // lookup after it then reads the new uIsEnough.
    UpdateUIView(false, 0, false);
    if (const UnitViewModle* refreshed = FindUnitRecord(id); refreshed && !refreshed->uIsEnough)
        UpgradeBtn::mouseDown = false;
    const int level = BuildingLevelData::GetLevelByDataID(id);
    LogicNodeMgr::Instance().SendEvent(GameEventKey::UpgradeValueUpdate);
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::UpgradeAny, 1);
    MissionMgr::Instance().BuildingUpgradeMission(BuildingLevelData::GetUnitIDByDataID(id), level);
}

// Same order as the unit level-up: refusals first, then payment in coins, then the saved level.
// After that the building is reloaded at its new level, the upgrade panel is hidden and taps are
// locked, and a delayed call unlocks them and shows the panel again.
void BuildingBase::Upgarde() {
    // A cost set for this level-up serves this attempt only, also when it is refused.
    const std::optional<int> costOverride = std::exchange(costOverride_, std::nullopt);
    if (buildingViewModle.bIsBeUsed || m_bIsBuildingMaxLevel || !buildingDataTable) return;
    const int id = GetBuildingID();
    if (BuildingLevelData::GetLevelByID(id, 1) < 0) {
        LogSaveFailure(id);
        return;
    }
    World* game = Game();
    if (!game) {
        Log::Error("BuildingBase::Upgarde: no game controller");
        return;
    }
    // Copies the row of the level being left. Its cost and its upgradeValue belong to this
    // level-up, while InitValue below moves the model on to the next row.
    const BuildingDataTable left = *buildingDataTable;
    const int cost = costOverride.value_or(left.upgradeCost);
    if (cost > game->wallet().coins()) {
        Log::Debug("BuildingBase::Upgarde: " + std::to_string(cost) + " coins needed for " +
                   std::to_string(id) + ", " + std::to_string(game->wallet().coins()) + " held");
        return;
    }

    // Paid in full first; the level is saved only then.
    game->wallet().UseCoin(cost, "scnen_upgarde_" + std::to_string(id));
    if (!BuildingLevelData::AddLevelByID(id, 1)) {
        LogSaveFailure(id);
        return;
    }
    const int level = BuildingLevelData::GetLevelByID(id, 1);
    MissionMgr::Instance().BuildingUpgradeMission(id, level);
    buildingViewModle.bIsBeUsed = true;
    WorldHud* hud = WorldHud::Current();
    // Keeps the wallet in step with GetBuildingNowSum: leaving level 2 credits the value of row 2,
    // which that sum includes from level 3 on.
    if (left.upgradeValue > 0.0001f) {
        AddProgressPoints(left.upgradeValue);
        if (hud && hud->adsCtrl && hud->adsCtrl->IsShowMap) {
            hud->TestFlyStar(0);
            if (AudioManager* audio = AudioManager::instance.get()) audio->Star();
        }
    }
    if (hud) hud->AllMapProgress(game->context().worldId);

    // Runs after AddLevelByID so that the row, bounds and records are loaded for the new level,
    // and before UpdateUIView, which publishes them.
    InitValue(id);
    UpdateUIView(false, 0, false);
    if (CameraManager* camera = game->cameraManager().get()) camera->m_bIsCanScale = true;
    LogicNodeMgr& bus = LogicNodeMgr::Instance();
    bus.Send(GameEvents::HideUpgradePanel{false});
    bus.Send(GameEvents::UpdateCamera{id, id, 0});
    // Taps stay locked until the delayed call below clears this flag.
    game->taps().m_bIsLockMouse = true;
    if (hud) hud->BuildingUpgradeUI(false);

    // The delayed call captures this weak pointer instead of the model itself, because the model
    // may be gone when the delay ends.
    std::weak_ptr<BuildingBase*> self = self_;
    // The controller runs the delay, so the world is still its own when it ends.
    game->controller().DelayAction(
        static_cast<float>(G::UPGRADE_UI_HIDE_OFFSET_TIME) + 1.2f, [self] {
            World* g = World::Current();
            if (!g) return;
            // Taps and camera are released before the model is checked, so they come back even
            // when the model no longer exists.
            g->taps().m_bIsLockMouse = false;
            if (CameraManager* camera = g->cameraManager().get()) {
                camera->IsRecordCamera = false;
                camera->IsUpdateCamera = true;
            }
            // Two things can be missing: the shared pointer itself, or the model address it holds.
            auto model = self.lock();
            if (!model || !*model) return;
            // The HUD is held through a Ref and tested again inside the callback, which runs later
            // still, once the panel has slid in.
            engine::Ref<WorldHud> hudRef(WorldHud::Current());
            CallBack<> showControls([hudRef] {
                if (WorldHud* h = hudRef.get()) h->BuildingUpgradeUI(true);
            });
            LogicNodeMgr::Instance().SendNow(GameEvents::ShowUpgradePanel{
                (*model)->buildingViewModle, (*model)->unitViewModles, showControls, false});
        });
    PlayUnlockSound();
    // Builds a label of world, class and new level, such as "World_2:" + class name + ":5".
    // typeid(*this) gives the class of the actual object, so derived buildings are reported under
    // their own names.
    GameGAEvent::Event("World_" + std::to_string(game->context().worldId) + ":" +
                           TypeName(typeid(*this)) + ":" + std::to_string(level),
                       // The play-time clock holds whole seconds already.
                       static_cast<float>(ProcessState::Current().sumAllTimeMS));
    bus.SendEvent(GameEventKey::UpgradeValueUpdate);
    DirectorManager::Instance().UpdataAllDirectorState();
}

// ---- start in the scene ----

void BuildingBase::InitShowUnitBuilding() {
    const int id = GetBuildingID();
    MissionMgr& missions = MissionMgr::Instance();
    // Reports the levels as they stand, through the same call the level-ups use.
    missions.BuildingUpgradeMission(id, BuildingLevelData::GetLevelByID(id, 1));
    // Without a level row only the unit missions are skipped; the building is still marked open
    // and its managers shown.
    if (buildingDataTable)
        for (int dataID : buildingDataTable->unitDataIDList)
            missions.BuildingUpgradeMission(BuildingLevelData::GetUnitIDByDataID(dataID),
                                            BuildingLevelData::GetLevelByDataID(dataID));
    Unlock();
    ShowDirector();
}

// The world key is written for every id. The key without a world is written only outside the range
// Memorial to WhiteCar, so those buildings are not recorded as open across worlds. IsUnlock
// chooses its key by the same range, and the two must be changed together.
void BuildingBase::Unlock() {
    const int id = GetBuildingID();
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    if (id < GameDataID::Memorial || id > GameDataID::WhiteCar)
        prefs.SetInt(PrefKeys::BuildingUnlockRead(id), 1);
    prefs.SetInt(PrefKeys::BuildingUnlock(WorldContext::CurrentWorld(), id), 1);
}

bool BuildingBase::IsUnlock(int buildingID) {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const std::string key = buildingID >= GameDataID::Memorial && buildingID <= GameDataID::WhiteCar
                                ? PrefKeys::BuildingUnlock(WorldContext::CurrentWorld(), buildingID)
                                : PrefKeys::BuildingUnlockRead(buildingID);
    // A key that was never written reads as 0, so the building counts as closed.
    return prefs.GetInt(key, 0) == 1;
}

void BuildingBase::ShowDirector() {
    DirectorManager::Instance().ShowDirectorsOf(GetBuildingID());
}

// ---- recount ----

float BuildingBase::GetAllSum() {
    // Recomputes from levels alone what the level-ups credit step by step, so a change to the
    // points of either side must be made in both.
    float sum = 0;
    if (buildingDataTable) {
        for (int dataID : buildingDataTable->unitDataIDList) {
            const UnitData* row = BuildingLevelData::FindUnitData(dataID);
            const int level = BuildingLevelData::GetLevelByDataID(dataID);
            // Skips items not bought (0) and ids whose level lookup failed (-1).
            if (!row || level <= 0) continue;
            const auto type = static_cast<DataType>(row->dataType);
            if (row->unlockValue > 0.0001f) sum += row->unlockValue;
            // Stops one short of the current level because a reward is earned on leaving a level:
            // an item at level 3 adds its unlock value and the rewards of levels 1 and 2.
            for (int l = 1; l <= level - 1; ++l)
                sum += BuildingLevelData::GetUnitReward(type, row->upgradeDataID, l);
        }
    }
    sum += BuildingLevelData::GetBuildingNowSum(GetBuildingID());
    Log::Debug("BuildingID:" + std::to_string(GetBuildingID()) +
               "   BuildingSum:" + std::to_string(sum));
    return sum;
}
