#include "greedy_player.hpp"

#include <functional>
#include <optional>
#include <vector>

#include "buildings/building_base.hpp"
#include "buildings/building_events.hpp"
#include "buildings/repair_ctrl.hpp"
#include "buildings/restore_point.hpp"
#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/game_events.hpp"
#include "framework/logic_node_mgr.hpp"
#include "game/game_scene_manager.hpp"
#include "progression/mission_mgr.hpp"
#include "ui/play_ui.hpp"
#include "ui/repair_panel.hpp"
#include "ui/resources_tips.hpp"
#include "venues/arrival/vault.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/upgrade_ctrl.hpp"

namespace {

namespace E = GameEvents;

constexpr int kMostPurchasesPerRound = 500;

template <KeyedEvent Event>
void Send(Event event) {
    LogicNodeMgr::Instance().SendNow(std::move(event));
}

// The building models the upgrade control keeps up to date: the base's, and the area's once open.
std::vector<BuildingBase*> PresentModels(UpgradeCtrl& models) {
    std::vector<int> ids = {10, 11, 12, 13, 14, 15, 16};
    if (Crematorium::IsUnlock())
        for (int id : {17, 18, 19, 20, 21})
            ids.push_back(id);
    std::vector<BuildingBase*> present;
    for (int id : ids)
        if (BuildingBase* model = models.Model(id)) present.push_back(model);
    return present;
}

struct Purchase {
    int cost = 0;
    std::function<void()> buy;
};

void KeepCheapest(std::optional<Purchase>& best, int cost, std::function<void()> buy) {
    if (!best || cost < best->cost) best = Purchase{cost, std::move(buy)};
}

}  // namespace

void GreedyPlayer::ClaimMissions() {
    MissionMgr& missions = MissionMgr::Instance();
    BatchMission* batch = missions.GetBatchMission();
    if (!batch) return;
    for (int id : batch->missionIds)
        if (auto mission = missions.GetMission(id);
            mission && mission->m_missionState == MissionState::HasFinishedButNoGetRewards)
            missions.GetMissionRewards(id, 1);
    missions.UpdateBatchMission();
    if (batch->m_missionState == MissionState::HasFinishedButNoGetRewards)
        missions.GetBatchMissionRewards(batch->id, 1);
}

void GreedyPlayer::PressNewCustomer() {
    const PlayUI* hud = engine::FindObjectOfType<PlayUI>();
    engine::Button* button = hud ? hud->newGuest.get() : nullptr;
    if (button && button->gameObject().activeInHierarchy()) button->onClick.Invoke();
}

// What a tap on the vault does while it holds tips.
void GreedyPlayer::CollectTips(GameManager& game) {
    const GameSceneManager* registry = game.gameSceneManager.get();
    Vault* vault = registry ? registry->vault.get() : nullptr;
    if (vault && vault->gratuitySum != 0) vault->ReceiveGratuity();
}

int GreedyPlayer::Shop(GameManager& game) {
    PressNewCustomer();
    CollectTips(game);
    ClaimMissions();
    int bought = 0;
    while (bought < kMostPurchasesPerRound && BuyBuildingLevel(game))
        ++bought;
    while (bought < kMostPurchasesPerRound && BuyCheapest(game))
        ++bought;
    return bought;
}

bool GreedyPlayer::BuyBuildingLevel(GameManager& game) {
    if (!game.m_upgradeCtrl) return false;
    UpgradeCtrl& models = *game.m_upgradeCtrl;
    models.UpdateBuildingMessage();
    BuildingBase* cheapest = nullptr;
    for (BuildingBase* model : PresentModels(models)) {
        const BuildingViewModle& view = model->buildingViewModle;
        // The panel offers a building level only once every item of the level is at its cap.
        if (view.bIsMaxLevel || !view.bIsUnlock || view.bProgress < 1.0f) continue;
        if (!cheapest || view.bNeedResources < cheapest->buildingViewModle.bNeedResources)
            cheapest = model;
    }
    if (!cheapest) return false;
    const int id = cheapest->GetBuildingID();
    const int cost = cheapest->buildingViewModle.bNeedResources;
    const int levelBefore = cheapest->buildingDataTable ? cheapest->buildingDataTable->level : 0;
    Send(E::SelectBuilding{id});
    if (game.wallet().coins() >= cost) {
        Send(E::BuildingUpgrade{id, false});
    } else {
        // The exchange dialog pays the coins short with diamonds, then the level is free.
        ResourcesTips* tips = ResourcesTips::tips.get();
        const int shortCoins = cost - game.wallet().coins();
        const int price = shortCoins * DataCenter::Instance().gd->diamondsValue.coin;
        if (!tips || price > game.wallet().diamonds()) return false;
        tips->ShowTips(CallBack<>([id] {
                           Send(E::BuildingUpgrade{id, true});
                       }),
                       ResourcesType::Diamond, "", {ResourcesUsed(ResourcesType::Coin, cost)});
        tips->UsedBtnOnClick();
    }
    const int levelAfter = cheapest->buildingDataTable ? cheapest->buildingDataTable->level : 0;
    return levelAfter > levelBefore;
}

bool GreedyPlayer::BuyCheapest(GameManager& game) {
    if (!game.m_upgradeCtrl) return false;
    UpgradeCtrl& models = *game.m_upgradeCtrl;
    models.UpdateBuildingMessage();
    std::optional<Purchase> best;
    for (BuildingBase* model : PresentModels(models)) {
        const int id = model->GetBuildingID();
        for (const UnitViewModle& unit : model->unitViewModles) {
            if (!unit.uIsUnlock || unit.uIsMaxLevel || unit.uIsManagerLimit) continue;
            const CostStatus status = unit.uIsBuy ? CostStatus::Upgrade : CostStatus::Buy;
            KeepCheapest(best, unit.uUpgradeCost, [id, data = unit.uID, status] {
                Send(E::SelectBuilding{id});
                Send(E::UnitUpgrade{data, status});
            });
        }
    }
    const GameSceneManager* registry = game.gameSceneManager.get();
    if (Crematorium* area = registry ? registry->crematorium.get() : nullptr;
        area && area->state == UnlockState::Lock &&
        game.wallet().GetCurResources(ResourcesType::Star) >=
            area->sceneModuleUnlockData.needStar) {
        engine::Ref<Crematorium> ref(area);
        KeepCheapest(best, area->sceneModuleUnlockData.cost, [ref] {
            if (Crematorium* a = ref.get()) a->UnlockPanel();
        });
    }
    for (const engine::Ref<RestorePoint>& point : RepairCtrl::Instance().restorePoints) {
        const RestorePoint* live = point.get();
        if (!live || !live->IsShowPoint() || !live->GetMsg()) continue;
        const ResourcesUsed& used = live->GetMsg()->repairUsed;
        if (used.resourceType != ResourcesType::Money) continue;
        KeepCheapest(best, used.useValue, [point] {
            Send(E::ShowRepairPanel{point});
            if (RepairPanel* panel = engine::FindObjectOfType<RepairPanel>(true))
                panel->RepairBtnOnClick();
        });
    }
    if (!best || best->cost > game.wallet().money()) return false;
    const int moneyBefore = game.wallet().money();
    best->buy();
    return game.wallet().money() != moneyBefore;
}
