#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/logic_interfaces.hpp"
#include "game/panel_haviour_handler.hpp"
#include "progression/mission_records.hpp"
#include "ui/tasks/batch_task_item.hpp"
#include "ui/tasks/task_item.hpp"
#include "ui/tasks/task_tips.hpp"

// The missions panel: the active batch as a list of mission rows under the batch row, each
// finished mission claimed on its row and the batch reward once all are (doubled by an ad if the
// player likes), and a go button on a running mission that takes the camera to where it is done.
// It keeps the batch it shows until that batch is rewarded and animates the change to the next
// one. The bubble on the HUD's missions button says what waits while the panel is closed.
class TasksPanel : public engine::Cloneable<TasksPanel, PanelHaviourHandler>,
                   public IEventListener {
  public:
    static constexpr const char* FIRST_NEWTASK = "first_newtask";
    static constexpr float kShowSeconds = 0.3f, kCloseSeconds = 0.2f;
    static constexpr int kRowsInView = 3;  // more rows than this scroll

    engine::Ref<engine::GameObject> panelRoot;
    engine::Ref<engine::GameObject> bgPanel;  // the scaled window
    engine::Ref<TaskItem> taskItem;           // the template mission row
    engine::Ref<BatchTaskItem> batchTaskItem;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::GameObject> getBtn;  // the newbie guide's button
    engine::Ref<engine::ScrollRect> taskScroll;
    engine::Ref<engine::GameObject> notMission;  // the no-missions face
    engine::Ref<engine::GameObject> taskItemRoot;
    engine::Ref<engine::GameObject> taskGuide;  // the guide hand
    engine::Ref<engine::Text> titleText;

    // Taken from the HUD when the panel starts.
    engine::Ref<engine::Button> openBtn;
    engine::Ref<engine::Transform> openBtnIcon;
    engine::Ref<TaskTips> taskTips;
    engine::Ref<engine::LayoutGroup> layoutGroup;

    std::vector<engine::Ref<TaskItem>> normalTaskList;  // the template first
    std::shared_ptr<BatchMission> batchMission;         // the batch shown
    bool NewsAudio = true;  // the next claimable state plays the news sound
    bool NeedGuideLog = false;

    template <class V>
    void Fields(V& v) {
        v("panelRoot", panelRoot);
        v("bgPanel", bgPanel);
        v("taskItem", taskItem);
        v("batchTaskItem", batchTaskItem);
        v("closeBtn", closeBtn);
        v("getBtn", getBtn);
        v("taskScroll", taskScroll);
        v("notMission", notMission);
        v("taskItemRoot", taskItemRoot);
        v("taskGuide", taskGuide);
        v("titleText", titleText);
    }
    template <class M>
    static void Methods(M& m) {
        m("OpenBtnOnClick", &TasksPanel::OpenBtnOnClick);
    }
    static void RegisterType();

    void Start() override;
    void OnDestroy() override;
    bool HandleEvent(std::uint32_t key, const EventPayload& payload) override;
    int GetListenerPriority(std::uint32_t /*key*/) override { return 0; }

    void OpenBtnOnClick();
    void ShowPanel() override;
    void HidePanel() override { CloseBtnOnClick(); }
    void CloseBtnOnClick();
    void ClickHideTaskGuide();

    void UpdateTaskPanel() { UpdateBatchMission(); }
    // The bubble on the missions button, after a refresh of the batch.
    void UpdateStatus();
    void UpdateBatchMission();
    void UpdateTask(bool isUpdateBatch);
    void SetPanelByBatchMission(bool isInit);
    void AudioShow();
    bool IsOpen() const;

  private:
    bool guidePointing_ = false;  // the guide's last step: the hand leads to a go button

    void SetTexts();
    void CloneRows(std::size_t count);
    void FillRows();
    void PointGuide(engine::Vector3 worldPosition);
    // Under the newbie guide: the hand on the next thing to tap, the first claim, else the first
    // go button (that row taking taps), else the batch's claim; hidden when nothing waits.
    void PointGuideAtNextRow();
    void ShowOpenButton(bool clickable);
    void LockWorld(bool locked);
    engine::Routine ChangeBatch();
    engine::Routine HideLastBatch();
};
