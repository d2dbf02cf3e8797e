/*
 * Runs the repair dialog from the tap on a point to the finished repair. The ShowRepairPanel event
 * leads to ShowPanel, which copies the point's cost and rewards into the panel and fills the rows;
 * the repair button then pays and grants from those copies. PanelStatus holds the shared pop-up
 * flag: ShowPanel sets it and HideBtnOnClick clears it, so each opening has to end in a close
 * before another dialog that tests the flag can open.
 */
#include "ui/repair_panel.hpp"

#include <string>

#include "buildings/building_events.hpp"
#include "buildings/dialog_support.hpp"
#include "buildings/restore_point.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/engine.hpp"
#include "engine/scene_loader.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/game_event_key.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "game/toast_manager.hpp"
#include "game/world.hpp"
#include "progression/mission_mgr.hpp"
#include "ui/panel_status.hpp"

namespace {

// Passed with the payment and with each reward, so both sides of a repair carry the same label.
constexpr const char* kChannel = "repair_building";

using dialog::Localized;
using dialog::SetActive;
using dialog::SetText;

// The world is only tested, not used: without one the amount falls back to plain digits, 1500
// giving "1500".
std::string AmountText(ResourcesType type, int value) {
    const World* game = World::Current();
    return game ? GetResourcesShowTips(type, value, 0) : std::to_string(value);
}

}  // namespace

void RepairPanel::RegisterType() {
    engine::ComponentRegistry::Register<RepairPanel>("RepairPanel");
}

void RepairPanel::Start() {
    SetActive(panelObj, false);
    SetActive(mask, false);
    // The handlers hold a reference and test it at each click, so a click that outlives the panel
    // does nothing.
    engine::Ref<RepairPanel> self(this);
    if (engine::Button* button = repairBtn.get())
        button->onClick.AddListener([self] {
            if (RepairPanel* panel = self.get()) panel->RepairBtnOnClick();
        });
    if (engine::Button* button = hideBtn.get())
        button->onClick.AddListener([self] {
            if (RepairPanel* panel = self.get()) panel->HideBtnOnClick();
        });
    resItemUIList.clear();
    // The template becomes entry 0 of the list and is hidden; ShowRewardRows copies it as needed
    // and also uses it as the first reward row.
    if (ResItemUI* row = itemPrefab.get()) {
        row->gameObject().SetActive(false);
        resItemUIList.emplace_back(row);
    } else {
        Log::Warn("RepairPanel: no reward row template, no rewards are listed");
    }
    LogicNodeMgr::Instance().AttachListener(GameEventKey::ShowRepairPanel, this);
}

// Another key and a handled event both return true, as does a point that has gone since the tap;
// only a payload of the wrong type returns false.
bool RepairPanel::HandleEvent(std::uint32_t key, const EventPayload& payload) {
    if (key != GameEventKey::ShowRepairPanel) return true;
    const auto* tap = payload.As<GameEvents::ShowRepairPanel>();
    if (!tap) return false;
    if (RestorePoint* live = tap->point.get()) ShowPanel(*live);
    return true;
}

void RepairPanel::ShowPanel(RestorePoint& point) {
    if (PanelStatus::IsPopUpShow()) return;
    const std::optional<RepairEvent>& event = point.GetMsg();
    // Tested before the pop-up flag is set: returning after it would leave the flag on with no
    // dialog to clear it.
    if (!event) {
        Log::Warn("RepairPanel::ShowPanel: point " + std::to_string(point.pointData.id) +
                  " has no event to repair");
        return;
    }
    PanelStatus::SetIsPopUpShow(true);
    restorePoint = &point;
    // Copied, so that the button charges and grants exactly what the dialog showed, and so that
    // finishing the event cannot change the values in use.
    repairUsed = event->repairUsed;
    repairRewards = event->repairRewards;

    const UITextData& keys = DataCenter::Instance().Ltext.uITextData;
    const std::string name = point.GetName();
    SetText(titleText, name);
    SetText(tipsNameText, Localized(keys.Text_RepairPanel_Renovate) + " " + name);
    SetText(rewardTitleText, Localized(keys.Text_TasksPanel_RewardTitle));
    SetText(tipsLvText, Localized(keys.Text_lv) + " " + std::to_string(point.GetCurLv()));
    if (ResItemUI* cost = exchangeItem.get())
        cost->ShowResItem(repairUsed.resourceType,
                          AmountText(repairUsed.resourceType, repairUsed.useValue));
    ShowRewardRows();

    SetActive(mask, true);
    if (engine::GameObject* dialog = panelObj.get()) {
        // A close leaves the dialog at scale 0.
        dialog->transform().set_localScale(engine::Vector3::One());
        dialog->SetActive(true);
    }
    PanelStatus::ShowPopQueue(*this);
}

// Goes through the full overload, so the pop-up test applies again and the point's event is read
// afresh.
void RepairPanel::ShowPanel() {
    if (RestorePoint* point = restorePoint.get()) ShowPanel(*point);
}

// Keeps a pool of rows that grows but is not trimmed to the reward count. With the template alone
// and three rewards it makes two copies; a later point with two rewards reuses the first two rows
// and leaves the third hidden.
void RepairPanel::ShowRewardRows() {
    // Rows destroyed meanwhile must go first, since the code below dereferences each entry without
    // a test.
    std::erase_if(resItemUIList, [](const engine::Ref<ResItemUI>& row) { return !row; });
    if (resItemUIList.empty()) return;
    // Refers to the row component itself, not to the list entry, so it stays valid when
    // emplace_back moves the list's storage.
    const ResItemUI& model = *resItemUIList.front();
    engine::Transform* parent = model.transform().parent();
    while (resItemUIList.size() < repairRewards.size()) {
        engine::GameObject& copy = engine::Instantiate(model.gameObject(), parent);
        resItemUIList.emplace_back(copy.GetComponent<ResItemUI>());
    }
    for (const engine::Ref<ResItemUI>& row : resItemUIList)
        row->gameObject().SetActive(false);
    for (std::size_t i = 0; i < repairRewards.size(); ++i) {
        const ResourcesReward& reward = repairRewards[i];
        resItemUIList[i]->gameObject().SetActive(true);
        resItemUIList[i]->ShowResItem(reward.resourceType,
                                      AmountText(reward.resourceType, reward.rewardValue));
    }
}

// Payment comes first, and a refusal returns before any reward is granted or the event finished.
// The mission counts one renovation per paid repair.
void RepairPanel::RepairBtnOnClick() {
    RestorePoint* point = restorePoint.get();
    if (!point) return;
    World* game = World::Current();
    if (!game) {
        Log::Warn("RepairPanel::RepairBtnOnClick: no game controller, nothing repaired");
        return;
    }
    if (!game->wallet().UseResources(repairUsed.resourceType, repairUsed.useValue, kChannel)) {
        ToastManager::Show(Localized(DataCenter::Instance().Ltext.uIToastData.Toast_NO_MONEY), 1,
                           repairUsed.resourceType);
        return;
    }
    for (const ResourcesReward& reward : repairRewards)
        game->rewards().GetReward(reward.resourceType, reward.rewardValue, kChannel);
    point->FinishCurEvent();
    HideBtnOnClick();
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::RenovateCount, 1);
}

// The flag, the mask and the report to PanelStatus change at once, while the dialog object stays
// active until it has shrunk. Taps are banned for the same 0.2 seconds, so none lands during the
// animation.
void RepairPanel::HideBtnOnClick() {
    PanelStatus::SetIsPopUpShow(false);
    if (engine::GameObject* dialog = panelObj.get()) {
        engine::Ref<engine::GameObject> ref(dialog);
        engine::tweens::Scale(dialog->transform(), 0.0f, kCloseSeconds).OnComplete([ref] {
            if (engine::GameObject* o = ref.get()) o->SetActive(false);
        });
    }
    SetActive(mask, false);
    if (World* game = World::Current()) game->taps().BanMouseClick(kCloseSeconds);
    PanelStatus::HidePanelInform(*this, false);
}
