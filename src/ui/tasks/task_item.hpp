#pragma once

#include <string>

#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "progression/mission_condition_type.hpp"
#include "ui/icons.hpp"
#include "ui/tasks/task_item_base.hpp"

// One mission row of the missions panel: its description, reward and progress, and one button
// that claims the finished mission, takes the player to where a running one is done (go), or
// says the mission cannot be helped along yet.
class TaskItem : public engine::Cloneable<TaskItem, TaskItemBase> {
  public:
    engine::Ref<engine::Image> statusIcon;
    engine::Ref<engine::Text> taskDesc;
    engine::Ref<engine::Text> rewardDesc;
    engine::Ref<engine::Image> rewardImg;
    engine::Ref<engine::Button> getRewardsBtn;
    engine::Ref<engine::Image> rewardBtnImg;
    engine::Ref<engine::Text> rewardBtnText;  // the claim label
    engine::Ref<engine::Text> btnText;        // the go label
    engine::Ref<engine::Image> progress;      // the fill
    engine::Ref<engine::Text> progressStr;
    engine::Ref<engine::GameObject> gotRewards;  // the claimed face
    engine::Ref<engine::GameObject> BtnLight;    // the button's glow
    engine::Ref<Icons> rewardIcons;
    engine::Ref<engine::Text> rewardTitleText;
    std::string rewardBtnActive, rewardBtnNotActive, rewardBtnGo;
    std::string statusIconActive, statusIconNotActive;
    std::string NowDes;  // the description's text key

    template <class V>
    void Fields(V& v) {
        v("statusIcon", statusIcon);
        v("taskDesc", taskDesc);
        v("rewardDesc", rewardDesc);
        v("rewardImg", rewardImg);
        v("getRewardsBtn", getRewardsBtn);
        v("rewardBtnImg", rewardBtnImg);
        v("rewardBtnText", rewardBtnText);
        v("btnText", btnText);
        v("progress", progress);
        v("progressStr", progressStr);
        v("gotRewards", gotRewards);
        v("BtnLight", BtnLight);
        v("rewardIcons", rewardIcons);
        v("rewardTitleText", rewardTitleText);
        v("rewardBtnActive", rewardBtnActive);
        v("rewardBtnNotActive", rewardBtnNotActive);
        v("rewardBtnGo", rewardBtnGo);
        v("statusIconActive", statusIconActive);
        v("statusIconNotActive", statusIconNotActive);
    }
    static void RegisterType();

    void Start() override;
    void OnDestroy() override;

    void InitValue(int taskID, const std::string& taskDesc, int rewardValue,
                   const std::string& taskCondition, MissionState state,
                   ResourcesType rewardType) override;
    void UpdateTask(const std::string& progressText, float fraction, MissionState missionState,
                    bool isTaksGuide) override;
    // The claim button's place.
    engine::Vector3 GetPosition() const override;

    void RewardBtnStatus(bool enable);
    void GetRewardBtnOnClick();
    // The mission has a go button (it is still to be done where the camera can show it).
    bool HasTaskGuide() const { return m_bHasTaksGuide; }

  private:
    void ReloadLanguage();
    void SetButtonFace(const std::string& sprite, bool glow, bool interactable);

    bool m_bHasTaksGuide = false;  // the mission has a go guide
    MissionConditionType kind_ = MissionConditionType::MissionComplete;
};
