/*
 * Runs the missions panel and keeps the HUD's missions button in step with it. Events arrive in
 * HandleEvent; a task update goes through UpdateBatchMission, which refreshes the current batch
 * or, once that is claimed, fetches the next one. An open panel animates the change with a
 * coroutine, while a closed one is rebuilt at once and UpdateStatus then sets the bubble. Rows are
 * clones of one template and match the batch's mission ids by index. During the newbie guide the
 * panel also moves a hand from button to button and limits which rows take taps.
 */
#include "ui/tasks_panel.hpp"

#include <optional>
#include <string>

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/camera.hpp"
#include "engine/scene_loader.hpp"
#include "engine/screen.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/audio_manager.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/listener_keys.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/math_util_lite.hpp"
#include "game/camera_manager.hpp"
#include "game/world.hpp"
#include "game/world_context.hpp"
#include "progression/mission_mgr.hpp"
#include "ui/newbie_guide.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"

namespace K = GameEventKey;
using dialog::Localized;
using dialog::SetActive;
using dialog::SetText;

namespace {

// Start attaches and OnDestroy detaches with this same list, and HandleEvent has a case for each
// key. A new event needs both an entry here and a case there.
constexpr std::uint32_t kKeys[] = {K::UpdateTaskPanel,      K::NewbieGuideFinish, K::TaskPanelGuide,
                                   K::TaskGetReward,        K::TaskPanelOpen,     K::TaskPanelClose,
                                   K::TaskPanelShowOpenBtn, K::TaskGoGuide,       K::NewbiGuideLog};

constexpr float kOpenButtonSeconds = 0.5f;
constexpr float kRowFlipSeconds = 0.15f, kRowHideSeconds = 0.15f, kRowStagger = 0.15f;
constexpr float kGuideScreenX = 0.5f, kGuideScreenY = 0.6f;

void PlaySound(void (AudioManager::*sound)()) {
    if (AudioManager* audio = AudioManager::instance.get()) (audio->*sound)();
}

void SetEnabled(const engine::Ref<engine::Button>& button, bool enabled) {
    if (engine::Button* b = button.get()) b->interactable = enabled;
}

// A mission's progress as the row shows it: the count of a counting kind, else one step that is
// done once the mission is finished. A target of 0 reads as reached.
std::pair<std::string, float> ProgressOf(const Mission& mission) {
    if (MissionMgr::IsProgressType(mission.m_conditionType)) {
        const int target = mission.conditionValue;
        const float fraction =
            target > 0 ? static_cast<float>(mission.progressValue) / static_cast<float>(target) : 1;
        return {std::to_string(mission.progressValue) + " / " + std::to_string(target), fraction};
    }
    const bool done = mission.m_missionState == MissionState::HasFinishedButNoGetRewards ||
                      mission.m_missionState == MissionState::HasGotRewards;
    return {done ? "1 / 1" : "0 / 1", done ? 1.0f : 0.0f};
}

// The rows' animations: a flip as a new mission comes in, a shrink as the last batch leaves.
void FlipIn(engine::Transform& row, float delay = 0) {
    engine::tweens::Kill(row);
    engine::Ref<engine::Transform> ref(&row);
    engine::tweens::Scale(row, engine::Vector3(1, 0, 1), kRowFlipSeconds)
        .SetDelay(delay)
        .OnComplete([ref] {
            if (engine::Transform* t = ref.get())
                engine::tweens::Scale(*t, 1.0f, kRowFlipSeconds).SetEase(engine::EaseType::OutBack);
        });
}

void ShrinkAway(engine::GameObject& row) {
    engine::Ref<engine::GameObject> ref(&row);
    engine::tweens::Kill(row.transform());
    engine::tweens::Scale(row.transform(), 0.0f, kRowHideSeconds).OnComplete([ref] {
        if (engine::GameObject* o = ref.get()) {
            // The scale goes back to one only after the row is inactive, so it does not flash at
            // full size and is ready for its next use.
            o->SetActive(false);
            o->transform().set_localScale(engine::Vector3::One());
        }
    });
}

void PopIn(engine::Transform& t) {
    engine::tweens::Kill(t);
    t.set_localScale(engine::Vector3::Zero());
    engine::tweens::Scale(t, 1.0f, kRowFlipSeconds * 2).SetEase(engine::EaseType::OutBack);
}

}  // namespace

void TasksPanel::RegisterType() {
    engine::ComponentRegistry::Register<TasksPanel>("TasksPanel");
}

// Sets up the closed panel. The open button, its bubble and its icon belong to the HUD and are
// looked up through PlayUI; without them the panel still works, and the later uses check for null.
void TasksPanel::Start() {
    SetActive(panelRoot, false);
    PanelStatus::SetIsPopUpShow(false);
    if (PlayUI* hud = PlayUI::Current()) {
        openBtn = hud->taskOpenBtn;
        if (engine::Button* button = openBtn.get()) {
            taskTips = button->gameObject().GetComponent<TaskTips>();
            openBtnIcon = button->transform().Find("Icon");
        }
    }
    if (engine::Button* button = openBtn.get()) {
        // While the guide runs the button is not shown here and cannot be tapped; ShowOpenButton
        // or the end of the guide enables it.
        const bool guide = WorldContext::GuideRunning();
        if (!guide) button->gameObject().SetActive(true);
        button->interactable = !guide;
    } else {
        Log::Warn("TasksPanel: the HUD has no missions button");
    }
    // The template row is the first entry of the list, and CloneRows copies that entry for larger
    // batches. With no template the list stays empty and no row can be made.
    normalTaskList.clear();
    if (TaskItem* row = taskItem.get()) {
        normalTaskList.emplace_back(row);
        if (engine::Transform* parent = row->transform().parent())
            layoutGroup = parent->gameObject().GetComponent<engine::LayoutGroup>();
    } else {
        Log::Warn("TasksPanel: no template mission row, no mission is listed");
    }
    engine::Ref<TasksPanel> self(this);
    if (engine::Button* button = closeBtn.get())
        button->onClick.AddListener([self] {
            if (TasksPanel* panel = self.get()) panel->CloseBtnOnClick();
        });
    AttachListenerToKeys(*this, kKeys);
    SetTexts();
    if (LanguageManager::instance)
        LanguageManager::instance->AddReloadAction(*this, [self] {
            if (TasksPanel* panel = self.get()) panel->SetTexts();
        });
}

void TasksPanel::OnDestroy() {
    DetachListenerFromKeys(*this, kKeys);
    if (engine::Button* button = closeBtn.get()) button->onClick.RemoveAllListeners();
    // PointGuide may have left this panel bound to the world's tap callback, so the binding has to
    // go before the panel does. The close and language handlers hold a Ref and check it
    // themselves.
    if (World* world = World::Current())
        world->taps().ClickCallBack -= CallBack<>::Bind<&TasksPanel::ClickHideTaskGuide>(*this);
}

void TasksPanel::SetTexts() {
    const UITextData& keys = DataCenter::Instance().Ltext.uITextData;
    SetText(titleText, Localized(keys.Text_TasksPanel_Title));
    // The text to translate sits on the first child of the no-mission face, so a face without
    // children is skipped.
    if (engine::GameObject* face = notMission.get())
        if (face->transform().childCount() > 0)
            if (auto* text =
                    face->transform().GetChild(0)->gameObject().GetComponent<engine::Text>())
                text->set_text(Localized(keys.Task_NotMission));
}

bool TasksPanel::IsOpen() const {
    const engine::GameObject* root = panelRoot.get();
    return root && root->activeSelf();
}

bool TasksPanel::HandleEvent(std::uint32_t key, const EventPayload& payload) {
    const bool guide = WorldContext::GuideRunning();
    switch (key) {
        // A closed panel needs the bubble brought up to date as well; UpdateStatus calls
        // UpdateBatchMission itself before it does that.
        case K::UpdateTaskPanel:
            if (IsOpen())
                UpdateBatchMission();
            else
                UpdateStatus();
            break;
        // Undoes what the guide had locked: the open and close buttons, and the first three rows.
        case K::NewbieGuideFinish:
            guidePointing_ = false;
            SetEnabled(openBtn, true);
            SetEnabled(closeBtn, true);
            for (std::size_t i = 0; i < normalTaskList.size() && i < 3; ++i)
                if (TaskItem* row = normalTaskList[i].get()) row->IsEnable = true;
            break;
        case K::TaskPanelGuide:
            // The guide's last step, over the open panel: from now on the hand leads from row
            // to row until a go button ends the guide.
            if (guide && IsOpen()) {
                guidePointing_ = true;
                PointGuideAtNextRow();
                break;
            }
            SetActive(taskGuide, true);
            if (!normalTaskList.empty() && normalTaskList[0]) normalTaskList[0]->IsEnable = true;
            break;
        // A mission was claimed during the guide. The first row stops taking taps, the close
        // button is locked and the hand is hidden while it is placed on the first row.
        // PointGuideAtNextRow has to come last, because it may show the hand again and enable the
        // row it points at.
        case K::TaskGetReward:
            if (!guide) break;
            if (!normalTaskList.empty() && normalTaskList[0]) normalTaskList[0]->IsEnable = false;
            SetActive(getBtn, false);
            SetActive(taskGuide, false);
            SetEnabled(closeBtn, false);
            if (engine::GameObject* hand = taskGuide.get();
                hand && !normalTaskList.empty() && normalTaskList[0]) {
                hand->transform().set_position(normalTaskList[0]->GetPosition());
                hand->transform().set_localEulerAngles(engine::Vector3::Zero());
            }
            if (guidePointing_) PointGuideAtNextRow();
            break;
        case K::TaskPanelOpen:
            if (!IsOpen()) PanelStatus::ShowPanelQueue(*this, nullptr);
            break;
        case K::TaskPanelClose:
            if (IsOpen()) CloseBtnOnClick();
            break;
        case K::TaskPanelShowOpenBtn:
            if (const auto* e = payload.As<GameEvents::TaskPanelShowOpenBtn>())
                ShowOpenButton(e->shown);
            break;
        case K::TaskGoGuide:
            if (const auto* e = payload.As<GameEvents::TaskGoGuide>()) PointGuide(e->lookAt);
            break;
        case K::NewbiGuideLog:
            if (guide) NeedGuideLog = true;
            break;
        default:
            break;
    }
    return true;
}

// Pops the button up from nothing. It gets its interactable value only when the tween completes,
// and Kill first removes a running tween that would compete for the same scale.
void TasksPanel::ShowOpenButton(bool clickable) {
    engine::Button* button = openBtn.get();
    if (!button) return;
    engine::Transform& t = button->transform();
    engine::tweens::Kill(t);
    t.set_localScale(engine::Vector3::Zero());
    button->gameObject().SetActive(true);
    engine::Ref<engine::Button> ref(button);
    engine::tweens::Scale(t, 1.0f, kOpenButtonSeconds)
        .SetEase(engine::EaseType::InOutBack)
        .OnComplete([ref, clickable] {
            if (engine::Button* b = ref.get()) b->interactable = clickable;
        });
}

void TasksPanel::OpenBtnOnClick() {
    PanelStatus::ShowPanelQueue(*this, nullptr);
}

// Taps on the world and the camera's scaling are locked together, so ShowPanel and CloseBtnOnClick
// have to call this as a pair.
void TasksPanel::LockWorld(bool locked) {
    World* world = World::Current();
    if (!world) return;
    world->taps().m_bIsLockMouse = locked;
    if (CameraManager* camera = world->cameraManager().get()) camera->m_bIsCanScale = !locked;
}

void TasksPanel::ShowPanel() {
    // Only one pop-up may be up at a time; the flag set next is released by CloseBtnOnClick when
    // its animation ends.
    if (PanelStatus::IsPopUpShow()) return;
    PanelStatus::SetIsPopUpShow(true);
    SetActive(taskGuide, false);
    // The root has to be active before UpdateBatchMission below, which uses IsOpen to choose
    // between an animated change and a plain rebuild.
    SetActive(panelRoot, true);
    if (engine::Button* button = openBtn.get()) button->gameObject().SetActive(false);
    LockWorld(true);
    PlaySound(&AudioManager::Show_UI);
    UpdateBatchMission();

    const bool guide = WorldContext::GuideRunning();
    if (engine::GameObject* window = bgPanel.get()) {
        engine::Transform& t = window->transform();
        engine::tweens::Kill(t);
        t.set_localScale(engine::Vector3::Zero());
        engine::Ref<TasksPanel> self(this);
        engine::tweens::Scale(t, 1.0f, kShowSeconds)
            .SetEase(engine::EaseType::OutBack)
            .OnComplete([self, guide] {
                TasksPanel* panel = self.get();
                if (!panel || !guide) return;
                // The hand is placed only once the window has its full size, because the buttons'
                // positions move while it scales up.
                panel->PointGuideAtNextRow();
                SetActive(panel->getBtn, true);
            });
    }
    // The first opening after the guide asked for it reports one guide step.
    if (NeedGuideLog)
        if (NewbieGuide* newbieGuide = NewbieGuide::Of(PlayUI::Current())) newbieGuide->LogEvent();
    NeedGuideLog = false;

    if (PlayUI* hud = PlayUI::Current(); hud && openBtn) hud->BTNPerform(openBtn->transform(), 1);
    if (guide) {
        if (World* world = World::Current()) world->taps().m_bIsUnFollow = true;
        // This comes after UpdateBatchMission, since TaskItem::UpdateTask turns IsEnable on again
        // for the rows it refreshes. PointGuideAtNextRow later enables the one row the hand points
        // at.
        for (std::size_t i = 0; i < normalTaskList.size() && i < 2; ++i)
            if (TaskItem* row = normalTaskList[i].get()) row->IsEnable = false;
    }
}

void TasksPanel::CloseBtnOnClick() {
    LogicNodeMgr::Instance().SendEvent(K::TaskCloseOnClick);
    PlaySound(&AudioManager::Close_UI);
    SetActive(taskGuide, false);
    // Disabled until the window has shrunk, so a second tap cannot start the closing again.
    SetEnabled(closeBtn, false);
    LockWorld(false);
    engine::Ref<TasksPanel> self(this);
    auto closed = [self] {
        TasksPanel* panel = self.get();
        if (!panel) return;
        SetEnabled(panel->closeBtn, true);
        // The root is switched off before UpdateStatus runs: IsOpen is then false, and a new batch
        // is filled in directly instead of being animated in a closed panel.
        SetActive(panel->panelRoot, false);
        PanelStatus::SetIsPopUpShow(false);
        if (engine::Button* button = panel->openBtn.get()) button->gameObject().SetActive(true);
        panel->UpdateStatus();
    };
    if (engine::GameObject* window = bgPanel.get()) {
        engine::tweens::Kill(window->transform());
        engine::tweens::Scale(window->transform(), 0.0f, kCloseSeconds).OnComplete(closed);
    } else {
        // Without a window there is no tween to wait for, so the closing steps run at once.
        closed();
    }
    PanelStatus::HidePanelInform(*this, true);
}

// Points the hand at a place in the world. A zero vector means no target and uses a fixed screen
// point: on a 1080 by 1920 screen that is (540, 1152).
void TasksPanel::PointGuide(engine::Vector3 worldPosition) {
    engine::GameObject* hand = taskGuide.get();
    if (!hand) return;
    engine::Vector2 screen(engine::Screen::width() * kGuideScreenX,
                           engine::Screen::height() * kGuideScreenY);
    if (worldPosition != engine::Vector3::Zero()) {
        const engine::Camera* camera = engine::Camera::main();
        if (!camera) {
            Log::Warn("TasksPanel: no main camera, the guide hand stays hidden");
            return;
        }
        screen = MathUtilLite::ProjectToScreen(*camera, worldPosition);
    }
    hand->transform().set_position(engine::Vector3(screen.x, screen.y, 0));
    hand->transform().set_eulerAngles(engine::Vector3::Zero());
    hand->SetActive(true);
    if (World* world = World::Current()) {
        CallBack<>& clicks = world->taps().ClickCallBack;
        const CallBack<> hide = CallBack<>::Bind<&TasksPanel::ClickHideTaskGuide>(*this);
        clicks -= hide;  // one hand, one hide
        clicks += hide;
    }
}

// Points the hand at the next useful button: first a mission that can be claimed, then one with a
// go button, then the batch reward. A claimable third row therefore wins over a go button in the
// first row. With nothing to point at, the hand is hidden.
void TasksPanel::PointGuideAtNextRow() {
    engine::GameObject* hand = taskGuide.get();
    if (!hand) return;
    auto live = [](const TaskItem& row, bool claim) {
        // Rows showing "not yet" or a dead claim button are uninteractable and so are passed over.
        if (!row.gameObject().activeSelf() || !row.getRewardsBtn ||
            !row.getRewardsBtn->interactable)
            return false;
        return claim ? row.CurState() == MissionState::HasFinishedButNoGetRewards
                     : row.HasTaskGuide() && row.CurState() == MissionState::HasAccepedButNoFinish;
    };
    std::optional<engine::Vector3> at;
    for (bool claim : {true, false}) {
        for (const engine::Ref<TaskItem>& ref : normalTaskList) {
            TaskItem* row = ref.get();
            if (!row || !live(*row, claim)) continue;
            // ShowPanel and the claim event turn rows off during the guide, so the chosen one has
            // to be enabled or the tap the hand asks for would be ignored.
            row->IsEnable = true;
            at = row->GetPosition();
            break;
        }
        if (at) break;
    }
    const BatchTaskItem* batch = batchTaskItem.get();
    // UI positions are used as they are, while PointGuide has to project its world position first.
    if (!at && batch && batch->ButtonsLive() && batch->getRewardsBtn)
        at = batch->getRewardsBtn->transform().position();
    hand->SetActive(at.has_value());
    if (!at) return;
    hand->transform().set_position(*at);
    hand->transform().set_localEulerAngles(engine::Vector3::Zero());
}

// Removes its own binding, so one tap hides the hand and later taps do not reach this panel until
// PointGuide binds it again.
void TasksPanel::ClickHideTaskGuide() {
    SetActive(taskGuide, false);
    if (World* world = World::Current())
        world->taps().ClickCallBack -= CallBack<>::Bind<&TasksPanel::ClickHideTaskGuide>(*this);
}

// Decides how the panel follows the mission manager. An unclaimed batch is only refreshed; with
// none, or a claimed one, the next is fetched. The first batch, or a closed panel, is filled
// directly, while in an open panel the old rows flip to the new batch or shrink away if none is
// left.
void TasksPanel::UpdateBatchMission() {
    if (batchMission && batchMission->m_missionState != MissionState::HasGotRewards) {
        UpdateTask(true);
        return;
    }
    MissionMgr& missions = MissionMgr::Instance();
    // Taken before the fetch replaces batchMission. Once the last batch is gone it is true on each
    // call, so HideLastBatch is not started again by the next update.
    const bool first = !batchMission;
    missions.GetBatchMission();
    missions.UpdateBatchMission();
    batchMission = missions.batchMission;
    if (first || !IsOpen()) {
        SetPanelByBatchMission(true);
        UpdateTask(true);
    } else if (batchMission) {
        StartCoroutine(ChangeBatch());
    } else {
        StartCoroutine(HideLastBatch());
    }
}

void TasksPanel::UpdateTask(bool isUpdateBatch) {
    // No batch at all: the no-mission face replaces the rows and the bubble is hidden.
    if (!batchMission) {
        SetActive(notMission, true);
        SetActive(taskItemRoot, false);
        if (TaskTips* tips = taskTips.get()) tips->UpdateStatus(TaskTips::Hidden, "");
        return;
    }
    SetActive(notMission, false);
    SetActive(taskItemRoot, true);
    MissionMgr& missions = MissionMgr::Instance();
    const std::vector<int>& ids = batchMission->missionIds;
    // Id i belongs to row i, the same order FillRows uses, so the rows must have been filled for
    // this batch before. An id without a mission is skipped.
    for (std::size_t i = 0; i < ids.size() && i < normalTaskList.size(); ++i) {
        std::shared_ptr<Mission> mission = missions.GetMission(ids[i]);
        TaskItem* row = normalTaskList[i].get();
        if (!mission || !row) continue;
        const auto [text, fraction] = ProgressOf(*mission);
        row->UpdateTask(text, fraction, mission->m_missionState,
                        MissionMgr::IsHasMisssionGuide(mission->m_conditionType));
    }
    if (isUpdateBatch)
        if (BatchTaskItem* batch = batchTaskItem.get())
            batch->UpdateTask("", 0, batchMission->m_missionState, false);
}

// Makes sure there are at least count rows, dropping references to destroyed ones first. Rows are
// not removed when a batch is smaller: with 5 rows and 3 missions all 5 stay, and FillRows hides
// the last two.
void TasksPanel::CloneRows(std::size_t count) {
    std::erase_if(normalTaskList, [](const engine::Ref<TaskItem>& row) { return !row; });
    if (normalTaskList.empty()) return;
    const TaskItem& model = *normalTaskList.front();
    engine::Transform* parent = model.transform().parent();
    while (normalTaskList.size() < count) {
        engine::GameObject& copy = engine::Instantiate(model.gameObject(), parent);
        normalTaskList.emplace_back(copy.GetComponent<TaskItem>());
    }
    if (engine::ScrollRect* scroll = taskScroll.get())
        scroll->vertical = count > static_cast<std::size_t>(kRowsInView);
}

void TasksPanel::FillRows() {
    MissionMgr& missions = MissionMgr::Instance();
    const std::vector<int>& ids = batchMission->missionIds;
    for (std::size_t i = 0; i < normalTaskList.size(); ++i) {
        TaskItem* row = normalTaskList[i].get();
        if (!row) continue;
        // A row past the last id, or whose mission is not found, gets null and is hidden.
        std::shared_ptr<Mission> mission = i < ids.size() ? missions.GetMission(ids[i]) : nullptr;
        row->gameObject().SetActive(mission != nullptr);
        if (mission)
            row->InitValue(mission->id, mission->desc, mission->rewardValue, mission->desc,
                           mission->m_missionState, mission->m_rewardType);
    }
}

void TasksPanel::SetPanelByBatchMission(bool isInit) {
    if (!batchMission) return;
    CloneRows(batchMission->missionIds.size());
    // Without isInit only the number of rows is adjusted and their content stays.
    if (!isInit) return;
    FillRows();
    if (BatchTaskItem* batch = batchTaskItem.get())
        batch->InitValue(batchMission->id, batchMission->desc, batchMission->rewardValue,
                         batchMission->desc, batchMission->m_missionState,
                         batchMission->m_rewardType);
}

// Swaps in the next batch over about 1.1 s: rows flip from the start, texts change at 0.2 s,
// progress at 0.35 s, and the batch row flips at 0.7 s and is filled at 1.1 s. batchMission must
// be set when this starts, and it is checked again after waits because an event may replace it
// meanwhile.
engine::Routine TasksPanel::ChangeBatch() {
    if (guidePointing_) SetActive(taskGuide, false);
    if (engine::LayoutGroup* grid = layoutGroup.get()) grid->set_enabled(false);
    const std::size_t count = batchMission->missionIds.size();
    CloneRows(count);
    for (std::size_t i = 0; i < normalTaskList.size(); ++i) {
        TaskItem* row = normalTaskList[i].get();
        if (!row) continue;
        if (i >= count) {
            row->gameObject().SetActive(false);
            continue;
        }
        // The first row is flat at 0.15 s and open at 0.3 s; the others start 0.15 s later, so
        // they are flat at 0.3 s and open at 0.45 s.
        FlipIn(row->transform(), i == 0 ? 0 : kRowStagger);
    }
    co_await engine::WaitForSeconds{0.2f};
    if (!batchMission) co_return;
    FillRows();
    co_await engine::WaitForSeconds{0.15f};
    UpdateTask(true);
    co_await engine::WaitForSeconds{0.35f};
    if (BatchTaskItem* batch = batchTaskItem.get()) FlipIn(batch->transform());
    co_await engine::WaitForSeconds{0.4f};
    if (!batchMission) co_return;
    if (BatchTaskItem* batch = batchTaskItem.get()) {
        batch->InitValue(batchMission->id, batchMission->desc, batchMission->rewardValue,
                         batchMission->desc, batchMission->m_missionState,
                         batchMission->m_rewardType);
        // InitValue hides the claim buttons, so the state is passed on right after it for a batch
        // that is already finished.
        batch->UpdateTask("", 0, batchMission->m_missionState, false);
    }
    if (engine::LayoutGroup* grid = layoutGroup.get()) grid->set_enabled(true);
    // The hand was hidden for the swap; it returns only now that the rows show their new states,
    // and only if the guide is still running.
    if (guidePointing_ && WorldContext::GuideRunning()) PointGuideAtNextRow();
}

// Shrinks the visible rows one by one, then the batch row, and pops in the no-mission face. With
// three visible rows the batch row starts at 0.45 s and the face appears at 0.65 s.
engine::Routine TasksPanel::HideLastBatch() {
    Log::Debug("LastHideItems");
    if (engine::LayoutGroup* grid = layoutGroup.get()) grid->set_enabled(false);
    for (const engine::Ref<TaskItem>& row : normalTaskList) {
        if (!row || !row->gameObject().activeSelf()) continue;
        ShrinkAway(row->gameObject());
        co_await engine::WaitForSeconds{kRowStagger};
    }
    if (BatchTaskItem* batch = batchTaskItem.get()) ShrinkAway(batch->gameObject());
    co_await engine::WaitForSeconds{0.2f};
    SetActive(notMission, true);
    if (engine::GameObject* face = notMission.get()) PopIn(face->transform());
}

// Plays the sound once per waiting reward: NewsAudio is cleared here and set again by UpdateStatus
// only when nothing waits, so repeated updates stay silent.
void TasksPanel::AudioShow() {
    if (!NewsAudio) return;
    PlaySound(&AudioManager::Bo);
    NewsAudio = false;
}

// Refreshes the batch and then picks what the bubble says: a batch to claim, else a finished
// mission, else a running one. Each uses the first match in the order of missionIds.
void TasksPanel::UpdateStatus() {
    UpdateBatchMission();
    if (!batchMission) {
        NewsAudio = true;
        return;
    }
    TaskTips* tips = taskTips.get();
    MissionMgr& missions = MissionMgr::Instance();
    auto firstIn = [&](MissionState state) -> std::shared_ptr<Mission> {
        for (int id : batchMission->missionIds)
            if (std::shared_ptr<Mission> m = missions.GetMission(id);
                m && m->m_missionState == state)
                return m;
        return nullptr;
    };
    bool waiting = false;
    if (std::shared_ptr<Mission> done = firstIn(MissionState::HasFinishedButNoGetRewards)) {
        if (tips) tips->UpdateStatus(TaskTips::MissionWaiting, done->desc);
        waiting = true;
    }
    // Tested after the single missions on purpose of order: when both wait, this later call
    // overwrites the bubble with the batch's tip.
    if (batchMission->m_missionState == MissionState::HasFinishedButNoGetRewards) {
        if (tips) tips->UpdateStatus(TaskTips::BatchWaiting, batchMission->tips);
        waiting = true;
    }
    if (waiting) {
        AudioShow();
        if (PlayUI* hud = PlayUI::Current(); hud && openBtnIcon) hud->NewSPerform(*openBtnIcon);
        return;
    }
    if (std::shared_ptr<Mission> running = firstIn(MissionState::HasAccepedButNoFinish))
        if (tips) tips->UpdateStatus(TaskTips::InProgress, running->desc);
    // Reached only when nothing waits to be claimed, which arms the sound for the next finished
    // mission.
    NewsAudio = true;
}
