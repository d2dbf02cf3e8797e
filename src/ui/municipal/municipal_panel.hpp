#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/logic_interfaces.hpp"
#include "game/panel_haviour_handler.hpp"
#include "progression/mission_mgr.hpp"
#include "ui/icons.hpp"
#include "ui/municipal/mayor_ui.hpp"
#include "ui/municipal/municipal_reward_tip.hpp"

class Timer;

// The municipal track's panel, a main panel of the panel queue opened by the HUD's municipal
// button: the world's burial-count rewards as markers along a bar on a horizontal strip, the one
// claim (x1, or x2 after a rewarded ad or a ticket) of the first claimable reward in track order,
// the next reward beside the button and the mayor's talk.
class MunicipalPanel : public engine::Cloneable<MunicipalPanel, PanelHaviourHandler>,
                       public IEventListener {
  public:
    engine::Ref<engine::GameObject> root;  // the visible panel
    engine::Ref<engine::Text> tipText;     // burials counted
    engine::Ref<engine::Text> Titletext_Text, Titletext_Reward_Text, NextReward_Text,
        COMINGSOON_Text, NoneRewardTip_Text, NoneReward_Text;
    engine::Ref<engine::Button> showBtn;  // the HUD's municipal button, taken at the start
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<MunicipalRewardTip> rewardTip;  // the template marker, also the first marker
    engine::Ref<MayorUI> mayorUI;
    engine::Ref<engine::GameObject> firstGuide;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Image> progressBg, progress;
    engine::Ref<engine::Transform> start, end;  // the track's start and its last marker
    engine::Ref<engine::GameObject> rewardObj, resourceObj;
    engine::Ref<engine::Text> rewardCountText;
    engine::Ref<engine::Button> getRewardBtn;
    engine::Ref<engine::Image> getRewardBtnImg;
    std::string getRewardSprite, nextRewardSprite;  // claimable, waiting
    engine::Ref<engine::GameObject> getRewardBtnTip, nextRewardBtnTip;
    engine::Ref<engine::Button> doubleRewardBtn;
    engine::Ref<engine::GameObject> adsRewardBtnTip, ticketRewardBtnTip, freeRewardBtnTip;
    engine::Ref<Icons> rewardIcons;  // the next reward's icon

    std::vector<engine::Ref<MunicipalRewardTip>> rewardTipList;  // one per mission, track order
    MissionMgr::MunicipalTrack curMunicipalTask;
    bool isShowStatus = false;    // the panel is open
    bool isCanGetReward = false;  // something is claimable (the badge)
    int maxRewardCount = 0;
    int getRewardCount = 0;

    static constexpr float kMarkerSpacing = 126;  // bar width per mission
    static constexpr float kBarHeight = 20;
    static constexpr float kCloseSeconds = 0.2f;
    static constexpr float kScrollSeconds = 0.3f;
    static constexpr int kBuildFrames = 3;
    static constexpr const char* kAdPlacement = "municipalAds_Double";

    template <class V>
    void Fields(V& v) {
        v("root", root);
        v("tipText", tipText);
        v("Titletext_Text", Titletext_Text);
        v("Titletext_Reward_Text", Titletext_Reward_Text);
        v("NextReward_Text", NextReward_Text);
        v("COMINGSOON_Text", COMINGSOON_Text);
        v("NoneRewardTip_Text", NoneRewardTip_Text);
        v("NoneReward_Text", NoneReward_Text);
        v("closeBtn", closeBtn);
        v("rewardTip", rewardTip);
        v("mayorUI", mayorUI);
        v("firstGuide", firstGuide);
        v("scrollRect", scrollRect);
        v("progressBg", progressBg);
        v("progress", progress);
        v("start", start);
        v("end", end);
        v("rewardObj", rewardObj);
        v("resourceObj", resourceObj);
        v("rewardCountText", rewardCountText);
        v("getRewardBtn", getRewardBtn);
        v("getRewardBtnImg", getRewardBtnImg);
        v("getRewardSprite", getRewardSprite);
        v("nextRewardSprite", nextRewardSprite);
        v("getRewardBtnTip", getRewardBtnTip);
        v("nextRewardBtnTip", nextRewardBtnTip);
        v("doubleRewardBtn", doubleRewardBtn);
        v("adsRewardBtnTip", adsRewardBtnTip);
        v("ticketRewardBtnTip", ticketRewardBtnTip);
        v("freeRewardBtnTip", freeRewardBtnTip);
        v("rewardIcons", rewardIcons);
    }
    static void RegisterType();

    // The strip's horizontal position with `claimed` of `count` rewards claimed.
    static float StripPosition(int count, int claimed);
    // The bar's fill: `reached` missions claimed or claimable, `progress` burials counted.
    static float BarFill(const std::vector<std::shared_ptr<Mission>>& missions, int reached,
                         int progress);

    // Builds the strip 3 frames later, writes the texts, binds the buttons and listens for
    // events 211 and 212.
    void Start() override;
    void OnDestroy() override;
    // 212: the burials rose; 211: show the panel.
    bool HandleEvent(std::uint32_t key, const EventPayload& payload) override;
    int GetListenerPriority(std::uint32_t /*key*/) override { return 0; }

    // One marker per mission, placed along the strip; the badge's predicate.
    void InitValue();
    // The markers, the bar, the count, the buttons and the next reward from the missions.
    void UpdateProgress();
    void UpdateBtnStatus(bool enable);
    void UpdateGetReward();
    float GetScrollRectXValue() const { return StripPosition(maxRewardCount, getRewardCount); }

    // Asks the queue for its turn; the queue's call then opens it.
    void ShowPanel() override;
    // The back key closes it as the close button does.
    void HidePanel() override { CloseBtnOnClick(); }
    void ShowBtnOnClick();
    void CloseBtnOnClick();
    void GetRewardBtnOnClick();
    void DoubleRewardBtnOnClick();
    void ReloadLanguage();

  private:
    void Open();
    // Each marker i of n at (i + 1) / n of the way from `start` to `end`.
    void PlaceMarkers();
    // The first claimable marker in track order.
    MunicipalRewardTip* FirstClaimable() const;
    void Claim(int missionId, int multiple);
    void SetStrip(float x);
    engine::Routine ScrollRectAniamtion();

    std::shared_ptr<Timer> build_;
};
