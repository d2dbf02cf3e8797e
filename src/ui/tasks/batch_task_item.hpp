#pragma once

#include <string>

#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "ui/icons.hpp"
#include "ui/tasks/task_item_base.hpp"

// The batch row of the missions panel: the batch's reward, claimed once every mission of the
// batch is, either as it is or doubled by a rewarded ad (or for free with the no-ads product, or
// for an ad ticket).
class BatchTaskItem : public engine::Cloneable<BatchTaskItem, TaskItemBase> {
  public:
    static constexpr float kAdRewardDelay = 0.2f;

    engine::Ref<engine::Text> taskDesc;
    engine::Ref<engine::Text> RewardTitleText;
    engine::Ref<engine::Text> rewardDesc;
    engine::Ref<engine::Text> rewardTip;  // the "+" fly-up text
    engine::Ref<engine::Image> rewardImg;
    engine::Ref<engine::Button> getRewardsBtn;
    engine::Ref<engine::Button> getRewardsByAdsBtn;
    engine::Ref<engine::GameObject> adsLoadFinish, adsNotLoad, freeStatus, ticketStatus;
    engine::Ref<Icons> rewardIcons;
    bool m_bIsLoadAds = true;  // nothing changes it
    bool m_bIsFree = false;
    int rewardValue = 0;
    std::string NowDesc;  // the description's text key

    template <class V>
    void Fields(V& v) {
        v("taskDesc", taskDesc);
        v("RewardTitleText", RewardTitleText);
        v("rewardDesc", rewardDesc);
        v("rewardTip", rewardTip);
        v("rewardImg", rewardImg);
        v("getRewardsBtn", getRewardsBtn);
        v("getRewardsByAdsBtn", getRewardsByAdsBtn);
        v("adsLoadFinish", adsLoadFinish);
        v("adsNotLoad", adsNotLoad);
        v("freeStatus", freeStatus);
        v("ticketStatus", ticketStatus);
        v("rewardIcons", rewardIcons);
    }
    static void RegisterType();

    void Start() override;
    // Gives the buttons back once an ad asked for has been answered without a reward.
    void Update() override;
    void OnDestroy() override;

    void InitValue(int taskID, const std::string& taskDesc, int rewardValue,
                   const std::string& taskCondition, MissionState state,
                   ResourcesType rewardType) override;
    void UpdateTask(const std::string& progressText, float fraction, MissionState missionState,
                    bool isTaksGuide) override;

    void EnableBtn(bool enable);
    void GetRewardBtnOnClick();
    void AdsGetRewardBtnOnClick();
    void ShowRewardTip(int value);
    bool ButtonsLive() const { return m_iBtnStatus; }

  private:
    void ReloadLanguage();
    void SetButtonsInteractable(bool interactable);

    bool awaitingAd_ = false;  // an ad was asked for and has not been answered yet
};
