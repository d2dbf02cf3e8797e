#include "greedy_player.hpp"

#include <functional>
#include <vector>

#include "buildings/building_base.hpp"
#include "buildings/building_events.hpp"
#include "buildings/building_level_data.hpp"
#include "buildings/repair_ctrl.hpp"
#include "buildings/restore_point.hpp"
#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/game_events.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_scene_manager.hpp"
#include "progression/director_manager.hpp"
#include "progression/mission_mgr.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"
#include "ui/repair_panel.hpp"
#include "ui/resources_tips.hpp"
#include "ui/tasks_panel.hpp"
#include "ui/upgrade/building_item.hpp"
#include "ui/upgrade/unit_item.hpp"
#include "ui/upgrade/upgrade_item.hpp"
#include "ui/upgrade_panel.hpp"
#include "venues/arrival/vault.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/upgrade_ctrl.hpp"

namespace {

constexpr int kMostPurchasesPerRound = 500;
// How long the player waits for a panel to answer before it gives the round up.
constexpr int kPatienceFrames = 30;
// The building model brings the panel back 1.2 s (plus the hide offset) after a building level.
constexpr int kLevelPatienceFrames = 60;
// How often, while the upgrade panel does not come, whatever is in its way is closed.
constexpr int kDismissFrames = 5;

// A click on the button, as the pointer gives it: nothing when it is hidden or not interactable.
bool Press(engine::Button* button) {
    if (!button || !button->gameObject().activeInHierarchy() || !button->IsInteractable())
        return false;
    engine::PointerEventData click;
    button->OnPointerClick(click);
    return true;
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

// A mission of the active batch, or the batch itself, waits to be claimed.
bool SomethingToClaim() {
    MissionMgr& missions = MissionMgr::Instance();
    const BatchMission* batch = missions.GetBatchMission();
    if (!batch) return false;
    if (batch->m_missionState == MissionState::HasFinishedButNoGetRewards) return true;
    for (int id : batch->missionIds)
        if (auto mission = missions.GetMission(id);
            mission && mission->m_missionState == MissionState::HasFinishedButNoGetRewards)
            return true;
    return false;
}

UpgradePanel* FindUpgradePanel() {
    return engine::FindObjectOfType<UpgradePanel>(true);
}

TasksPanel* FindTasksPanel() {
    return engine::FindObjectOfType<TasksPanel>(true);
}

bool PanelShows(const UpgradePanel* panel, int building) {
    return panel && panel->m_bIsShow && panel->buildingViewBuffer.bID == building;
}

// What a player does about a pop-up or another main panel (the review prompt, a chest) that keeps
// the upgrade panel from showing: the back key, which closes the newest of them.
void DismissWhatBlocks(const UpgradePanel* upgrade) {
    const auto& current = PanelStatus::CurrentPanel();
    const bool otherPanel = current && current->show && current->panelHaviourHandler &&
                            current->panelHaviourHandler.get() != upgrade;
    if (!PanelStatus::PopUps().empty() || otherPanel) PanelStatus::HideCurPlane();
}

// The detail pop-up's gate of a hired manager: the button shows only once his building has the
// level that the current and the next row ask, or the stars of all worlds that an "all_star" row
// asks.
bool UpgradeButtonShows(const Director& director) {
    const DirectorUpgradeData& row = director.Row(director.level - 1);
    const DirectorUpgradeData& next = director.Row(director.level);
    if (row.needBuildLevel != 0 || row.needLevelType == ManagerEmployType::Level) {
        const int level = BuildingLevelData::GetLevelByID(director.directorData.actOn, 1);
        return level >= row.needBuildLevel && level >= next.needBuildLevel;
    }
    if (row.needLevelType == ManagerEmployType::AllStar)
        return engine::PreferenceStore::Current().GetInt(PrefKeys::StarAll, 0) >=
               row.needLevelCount;
    return true;
}

}  // namespace

struct GreedyPlayer::Choice {
    enum class Kind { BuildingLevel, Unit, Dialog } kind = Kind::Unit;
    int cost = 0;
    int building = 0;
    int dataId = 0;
    std::function<void()> buy;  // a dialog's purchase
};

void GreedyPlayer::Enter(Phase phase) {
    phase_ = phase;
    phaseFrames_ = 0;
}

void GreedyPlayer::StartRound(GameManager& game) {
    if (phase_ != Phase::Idle) return;
    if (const PlayUI* hud = game.playUI.get()) Press(hud->newGuest.get());
    // What a tap on the vault does while it holds tips.
    const GameSceneManager* registry = game.gameSceneManager.get();
    if (Vault* vault = registry ? registry->vault.get() : nullptr; vault && vault->gratuitySum != 0)
        vault->ReceiveGratuity();
    roundPurchases_ = 0;
    Enter(Phase::Missions);
}

void GreedyPlayer::Step(GameManager& game) {
    if (phase_ == Phase::Idle) return;
    ++phaseFrames_;
    TasksPanel* tasks = FindTasksPanel();
    switch (phase_) {
        case Phase::Idle:
            return;
        case Phase::Missions:
            if (!tasks) {
                Enter(Phase::Shopping);
            } else if (tasks->IsOpen()) {
                ClaimMissions(*tasks);
            } else if (!SomethingToClaim() || phaseFrames_ > kPatienceFrames) {
                Enter(Phase::Shopping);
            } else if (phaseFrames_ == 1) {
                Press(tasks->openBtn.get());
            }
            return;
        case Phase::MissionsClosing:
            if ((!tasks || !tasks->IsOpen()) && !PanelStatus::IsPopUpShow())
                Enter(Phase::Shopping);
            else if (phaseFrames_ > kPatienceFrames)
                Enter(Phase::Shopping);
            return;
        case Phase::Shopping:
            Shop(game);
            return;
        case Phase::AwaitPanel:
            AwaitPanel();
            if (phase_ == Phase::Shopping) Shop(game);
            return;
        case Phase::AwaitLevel:
            AwaitLevel();
            if (phase_ == Phase::Shopping) Shop(game);
            return;
        case Phase::Closing:
            Close();
            return;
    }
}

// Claims what the rows offer; once nothing waits any more (or the panel takes too long to show
// the next batch) the close button.
void GreedyPlayer::ClaimMissions(TasksPanel& panel) {
    if (!SomethingToClaim() || phaseFrames_ > kPatienceFrames) {
        Press(panel.closeBtn.get());
        Enter(Phase::MissionsClosing);
        return;
    }
    for (const engine::Ref<TaskItem>& row : panel.normalTaskList)
        if (TaskItem* item = row.get();
            item && item->CurState() == MissionState::HasFinishedButNoGetRewards)
            Press(item->getRewardsBtn.get());
    if (BatchTaskItem* batch = panel.batchTaskItem.get(); batch && batch->ButtonsLive())
        Press(batch->getRewardsBtn.get());
}

void GreedyPlayer::Shop(GameManager& game) {
    while (roundPurchases_ < kMostPurchasesPerRound) {
        std::optional<Choice> next = NextBuildingLevel(game);
        if (!next) {
            TrainManagers();
            next = NextCheapest(game);
        }
        if (!next) break;
        if (next->kind == Choice::Kind::Dialog) {
            const int moneyBefore = game.wallet().money();
            next->buy();
            if (game.wallet().money() == moneyBefore) break;
            ++roundPurchases_;
            continue;
        }
        UpgradePanel* panel = FindUpgradePanel();
        if (!panel) break;
        if (!PanelShows(panel, next->building)) {
            // What a tap on the venue sends.
            LogicNodeMgr::Instance().Send(GameEvents::SelectBuilding{next->building, 0});
            awaitedBuilding_ = next->building;
            Enter(Phase::AwaitPanel);
            return;
        }
        if (next->kind == Choice::Kind::BuildingLevel) {
            if (!BuyBuildingLevel(game, *panel, next->cost)) break;
            Enter(Phase::AwaitLevel);
            return;
        }
        if (!BuyUnit(*panel, next->dataId)) break;
        ++roundPurchases_;
    }
    Enter(Phase::Closing);
}

void GreedyPlayer::AwaitPanel() {
    UpgradePanel* panel = FindUpgradePanel();
    if (PanelShows(panel, awaitedBuilding_)) {
        Enter(Phase::Shopping);
    } else if (phaseFrames_ > kPatienceFrames) {
        Enter(Phase::Closing);
    } else if (phaseFrames_ % kDismissFrames == 0) {
        // Something else is on screen: it is closed and the venue tapped again.
        DismissWhatBlocks(panel);
        LogicNodeMgr::Instance().Send(GameEvents::SelectBuilding{awaitedBuilding_, 0});
    }
}

void GreedyPlayer::AwaitLevel() {
    const UpgradePanel* panel = FindUpgradePanel();
    GameManager* game = GameManager::Existing();
    UpgradeCtrl* models = game ? game->m_upgradeCtrl.get() : nullptr;
    const BuildingBase* model = models ? models->Model(awaitedBuilding_) : nullptr;
    const int level = model && model->buildingDataTable ? model->buildingDataTable->level : 0;
    if (level > levelBefore_ && PanelShows(panel, awaitedBuilding_)) {
        ++roundPurchases_;
        Enter(Phase::Shopping);
    } else if (phaseFrames_ > kLevelPatienceFrames) {
        Enter(Phase::Closing);
    }
}

// The back key closes the upgrade panel while it is the main panel on screen and no pop-up lies
// over it; the round ends once the panel is gone.
void GreedyPlayer::Close() {
    const UpgradePanel* panel = FindUpgradePanel();
    if (!panel || (!panel->m_bIsShow && !PanelStatus::IsUpgradePanelShow) ||
        phaseFrames_ > kPatienceFrames) {
        Enter(Phase::Idle);
        return;
    }
    const auto& current = PanelStatus::CurrentPanel();
    if (panel->m_bIsShow && PanelStatus::PopUps().empty() && current &&
        current->panelHaviourHandler.get() == panel)
        PanelStatus::HideCurPlane();
}

// What the detail pop-up's button does for a manager who can be hired (the hire, then its
// bookkeeping) or upgraded, with the payment the pop-up records for the analytics.
void GreedyPlayer::TrainManagers() {
    DirectorManager* root = DirectorManager::Existing();
    if (!root) return;
    for (auto& [id, director] : root->directorDict) {
        if (!root->WorksInWorld(id)) continue;
        if (director.IsCanUnlock()) {
            root->msg = {0, director.directorData.unlockCount, 0, 0};
            director.Unlock();
            root->DirectorUnlock(id);
        }
        while (director.IsCanUpGrade() && UpgradeButtonShows(director)) {
            const DirectorUpgradeData& row = director.GetDirectorUpgradeData();
            root->msg = {row.needCoin, row.needExp, 0, 0};
            if (!root->DirectorUpgrade(id)) break;
        }
    }
}

std::optional<GreedyPlayer::Choice> GreedyPlayer::NextBuildingLevel(GameManager& game) const {
    if (!game.m_upgradeCtrl) return std::nullopt;
    UpgradeCtrl& models = *game.m_upgradeCtrl;
    models.UpdateBuildingMessage();
    const BuildingBase* cheapest = nullptr;
    for (BuildingBase* model : PresentModels(models)) {
        const BuildingViewModle& view = model->buildingViewModle;
        // The panel offers a building level only once every item of the level is at its cap.
        if (view.bIsMaxLevel || !view.bIsUnlock || view.bProgress < 1.0f) continue;
        if (!cheapest || view.bNeedResources < cheapest->buildingViewModle.bNeedResources)
            cheapest = model;
    }
    if (!cheapest) return std::nullopt;
    const int cost = cheapest->buildingViewModle.bNeedResources;
    // The exchange dialog takes diamonds for the coins short.
    const int shortCoins = cost - game.wallet().coins();
    if (shortCoins > 0 &&
        shortCoins * DataCenter::Instance().gd->diamondsValue.coin > game.wallet().diamonds())
        return std::nullopt;
    return Choice{Choice::Kind::BuildingLevel, cost, cheapest->GetBuildingID(), 0, {}};
}

std::optional<GreedyPlayer::Choice> GreedyPlayer::NextCheapest(GameManager& game) const {
    if (!game.m_upgradeCtrl) return std::nullopt;
    UpgradeCtrl& models = *game.m_upgradeCtrl;
    models.UpdateBuildingMessage();
    std::optional<Choice> best;
    auto keep = [&best](Choice choice) {
        if (!best || choice.cost < best->cost) best = std::move(choice);
    };
    for (BuildingBase* model : PresentModels(models))
        for (const UnitViewModle& unit : model->unitViewModles) {
            if (!unit.uIsUnlock || unit.uIsMaxLevel || unit.uIsManagerLimit) continue;
            keep({Choice::Kind::Unit, unit.uUpgradeCost, model->GetBuildingID(), unit.uID, {}});
        }
    const GameSceneManager* registry = game.gameSceneManager.get();
    if (Crematorium* area = registry ? registry->crematorium.get() : nullptr;
        area && area->state == UnlockState::Lock &&
        game.wallet().GetCurResources(ResourcesType::Star) >=
            area->sceneModuleUnlockData.needStar) {
        engine::Ref<Crematorium> ref(area);
        keep({Choice::Kind::Dialog, area->sceneModuleUnlockData.cost, 0, 0, [ref] {
                  if (Crematorium* a = ref.get()) a->UnlockPanel();
              }});
    }
    for (const engine::Ref<RestorePoint>& point : RepairCtrl::Instance().restorePoints) {
        const RestorePoint* live = point.get();
        if (!live || !live->IsShowPoint() || !live->GetMsg()) continue;
        const ResourcesUsed& used = live->GetMsg()->repairUsed;
        if (used.resourceType != ResourcesType::Money) continue;
        keep({Choice::Kind::Dialog, used.useValue, 0, 0, [point] {
                  LogicNodeMgr::Instance().SendNow(GameEvents::ShowRepairPanel{point});
                  if (RepairPanel* panel = engine::FindObjectOfType<RepairPanel>(true))
                      panel->RepairBtnOnClick();
              }});
    }
    if (!best || best->cost > game.wallet().money()) return std::nullopt;
    return best;
}

// The unit's tab, then its buy or level-up button while it asks for money.
bool GreedyPlayer::BuyUnit(UpgradePanel& panel, int dataId) {
    for (const engine::Ref<UpgradeItem>& tab : panel.upgradeItems)
        if (UpgradeItem* item = tab.get(); item && item->UpgradeID() == dataId) {
            Press(item->upgradeBtn.get());
            break;
        }
    UnitItem* detail = panel.unitItem.get();
    if (!detail || detail->m_iCurUpgradeID != dataId) return false;
    if (detail->costStatus != CostStatus::Upgrade && detail->costStatus != CostStatus::Buy)
        return false;
    const int levelBefore = BuildingLevelData::GetLevelByDataID(dataId);
    Press(detail->costStatus == CostStatus::Upgrade ? detail->upgradeBtn.get()
                                                    : detail->buildBtn.get());
    return BuildingLevelData::GetLevelByDataID(dataId) > levelBefore;
}

// The header's level button; coins short are paid with diamonds in the exchange dialog.
bool GreedyPlayer::BuyBuildingLevel(GameManager& game, UpgradePanel& panel, int cost) {
    BuildingItem* header = panel.buildingItem.get();
    if (!header) return false;
    awaitedBuilding_ = panel.buildingViewBuffer.bID;
    UpgradeCtrl* models = game.m_upgradeCtrl.get();
    const BuildingBase* model = models ? models->Model(awaitedBuilding_) : nullptr;
    levelBefore_ = model && model->buildingDataTable ? model->buildingDataTable->level : 0;
    const bool exchange = game.wallet().coins() < cost;
    if (!Press(header->upgradeBtn.get())) return false;
    if (!exchange) return true;
    ResourcesTips* tips = ResourcesTips::tips.get();
    return tips && Press(tips->usedBtn.get());
}
