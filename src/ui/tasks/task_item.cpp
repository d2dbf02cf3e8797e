/*
 * Drives one mission row, whose single button claims, guides or does nothing depending on the
 * mission. InitValue sets the texts, the id and the mission kind; UpdateTask then brings progress,
 * state and guide flag, and RewardBtnStatus turns them into a button face. A click reads the same
 * flags back: m_iBtnStatus means claim, m_bHasTaksGuide alone means go. InitValue has to come
 * before UpdateTask, since the face depends on the kind it stores.
 */
#include "ui/tasks/task_item.hpp"

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "engine/scene_loader.hpp"
#include "framework/audio_manager.hpp"
#include "framework/g.hpp"
#include "framework/game_events.hpp"
#include "framework/logic_node_mgr.hpp"
#include "game/game_scene_manager.hpp"
#include "game/world.hpp"
#include "game/world_context.hpp"
#include "progression/mission_mgr.hpp"
#include "venues/arrival/vault.hpp"

using dialog::Localized;
using dialog::SetActive;
using dialog::SetText;

namespace {

// A missing scene manager or vault counts as no tips.
bool VaultHoldsTips() {
    const GameSceneManager* registry = GameSceneManager::Existing();
    const Vault* vault = registry ? registry->vault.get() : nullptr;
    return vault && vault->gratuitySum > 0;
}

// Kinds whose go button can do nothing yet: a burial cannot be hurried, and tips can only be
// picked up once there are some.
bool NotYet(MissionConditionType kind) {
    return kind == MissionConditionType::CompletedBury ||
           (kind == MissionConditionType::ClickGetTips && !VaultHoldsTips());
}

}  // namespace

void TaskItem::RegisterType() {
    engine::ComponentRegistry::Register<TaskItem>("TaskItem");
}

void TaskItem::Start() {
    engine::Ref<TaskItem> self(this);
    if (engine::Button* button = getRewardsBtn.get())
        button->onClick.AddListener([self] {
            if (TaskItem* row = self.get()) row->GetRewardBtnOnClick();
        });
    ReloadLanguage();
    if (LanguageManager::instance)
        LanguageManager::instance->AddReloadAction(*this, [self] {
            if (TaskItem* row = self.get()) row->ReloadLanguage();
        });
}

void TaskItem::OnDestroy() {
    if (engine::Button* button = getRewardsBtn.get()) button->onClick.RemoveAllListeners();
}

void TaskItem::ReloadLanguage() {
    SetText(rewardTitleText,
            Localized(DataCenter::Instance().Ltext.uITextData.Text_TasksPanel_RewardTitle));
    if (!NowDes.empty()) SetText(taskDesc, Localized(NowDes));
    // The button's label is translated too, so its face is rebuilt with the current m_iBtnStatus.
    // A row in HasGotRewards is left out, because its button is hidden.
    if (m_curState == MissionState::HasFinishedButNoGetRewards ||
        m_curState == MissionState::HasAccepedButNoFinish ||
        m_curState == MissionState::NotAccept || m_curState == MissionState::NotUnLock)
        RewardBtnStatus(m_iBtnStatus);
}

void TaskItem::InitValue(int taskID, const std::string& desc, int rewardValue,
                         const std::string& /*taskCondition*/, MissionState state,
                         ResourcesType rewardType) {
    NowDes = desc;
    IsEnable = true;
    m_iTaskID = taskID;
    SetText(taskDesc, Localized(desc));
    SetText(rewardDesc, "x " + G::FormatNum(rewardValue));
    m_curState = state;
    if (Icons* icons = rewardIcons.get()) icons->ShowIcon(rewardType);
    // An id without a mission keeps the previous kind_, which NotYet uses to choose the button
    // face.
    if (std::shared_ptr<Mission> mission = MissionMgr::Instance().GetMission(taskID))
        kind_ = mission->m_conditionType;
}

void TaskItem::UpdateTask(const std::string& progressText, float fraction,
                          MissionState missionState, bool isTaksGuide) {
    // Both flags are set before the switch: RewardBtnStatus reads m_bHasTaksGuide to choose the
    // face and may turn IsEnable off again.
    m_bHasTaksGuide = isTaksGuide;
    IsEnable = true;
    SetActive(gotRewards, false);
    if (engine::Button* button = getRewardsBtn.get()) button->gameObject().SetActive(true);
    SetText(progressStr, progressText);
    if (engine::Image* fill = progress.get()) fill->set_fillAmount(fraction);
    switch (missionState) {
        case MissionState::NotUnLock:
        case MissionState::NotAccept:
        case MissionState::HasAccepedButNoFinish:
            RewardBtnStatus(false);
            if (engine::Image* icon = statusIcon.get()) icon->sprite = statusIconNotActive;
            break;
        case MissionState::HasFinishedButNoGetRewards:
            RewardBtnStatus(true);
            if (engine::Image* icon = statusIcon.get()) icon->sprite = statusIconActive;
            break;
        case MissionState::HasGotRewards:
            if (engine::Button* button = getRewardsBtn.get()) button->gameObject().SetActive(false);
            SetActive(gotRewards, true);
            if (engine::Image* icon = statusIcon.get()) icon->sprite = statusIconActive;
            break;
    }
    m_curState = missionState;
}

// Falls back to the row's own position when the button is gone.
engine::Vector3 TaskItem::GetPosition() const {
    const engine::Button* button = getRewardsBtn.get();
    return button ? button->transform().position() : transform().position();
}

void TaskItem::SetButtonFace(const std::string& sprite, bool glow, bool interactable) {
    if (engine::Image* image = rewardBtnImg.get()) image->sprite = sprite;
    SetActive(BtnLight, glow);
    if (engine::Button* button = getRewardsBtn.get()) button->interactable = interactable;
}

// Chooses between four faces, in this order: claim, not yet, go, and a dead claim button for an
// unfinished mission without a guide. For example, an unfinished ClickGetTips mission with a guide
// reads "not yet" while the vault's gratuitySum is 0, and turns into go at the next refresh once
// the sum is 5.
void TaskItem::RewardBtnStatus(bool enable) {
    m_iBtnStatus = enable;
    const UIButtonData& texts = DataCenter::Instance().Ltext.UIButtonTextData;
    auto showLabel = [this](bool claim) {
        if (engine::Text* go = btnText.get()) go->gameObject().SetActive(!claim);
        if (engine::Text* label = rewardBtnText.get()) label->gameObject().SetActive(claim);
    };
    // The claim label is the default for three of the faces; only the go branch swaps it for
    // btnText.
    showLabel(true);
    SetText(rewardBtnText, Localized(texts.Button_Claim));
    if (enable) {
        SetButtonFace(rewardBtnActive, true, true);
    } else if (m_bHasTaksGuide && NotYet(kind_)) {
        SetText(rewardBtnText, Localized(texts.Button_NoYet));
        SetButtonFace(rewardBtnNotActive, false, false);
        // Besides the button being uninteractable, this makes GetRewardBtnOnClick return at its
        // first check.
        IsEnable = false;
    } else if (m_bHasTaksGuide) {
        showLabel(false);
        SetButtonFace(rewardBtnGo, true, true);
    } else {
        SetButtonFace(rewardBtnNotActive, false, false);
    }
}

// One handler serves both uses of the button. A finished mission is claimed; an unfinished one
// with a guide closes the panel and asks for the guide; with neither flag set the click has no
// effect.
void TaskItem::GetRewardBtnOnClick() {
    if (!IsEnable || m_curState == MissionState::HasGotRewards) return;
    LogicNodeMgr& bus = LogicNodeMgr::Instance();
    if (m_iBtnStatus) {
        // Both flags are cleared before the reward is paid, so a second click finds neither branch
        // open until UpdateTask sets them again.
        m_iBtnStatus = false;
        m_bHasTaksGuide = false;
        MissionMgr& missions = MissionMgr::Instance();
        missions.GetMissionRewards(m_iTaskID, 1);
        // Claiming is itself progress of kind MissionComplete, so each claim adds 1 to missions
        // that count completed missions.
        missions.UpdateMissionProgress(MissionConditionType::MissionComplete, 1);
        if (AudioManager* audio = AudioManager::instance.get()) audio->Money();
        // TasksPanel answers this event by moving the guide hand on; outside the guide it is not
        // sent.
        if (WorldContext::GuideRunning()) bus.SendEvent(GameEventKey::TaskGetReward);
        if (World* world = World::Current())
            world->ads().TryShowInsertAd("task:" + std::to_string(m_iTaskID),
                                         InterstitialType::inter_task);
    } else if (m_bHasTaksGuide) {
        // The close request goes out before the guide request, because the open panel keeps world
        // taps and camera scaling locked until CloseBtnOnClick releases them.
        bus.SendEvent(GameEventKey::TaskPanelClose);
        bus.Send(GameEvents::MissionGuide{m_iTaskID});
    }
}
