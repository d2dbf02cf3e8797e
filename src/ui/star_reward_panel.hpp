#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/progress_records.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/logic_interfaces.hpp"
#include "game/panel_haviour_handler.hpp"
#include "ui/res_item_ui.hpp"

// The star-reward pop-up of the HUD, a main panel of the panel queue. A star level reached whose
// reward is not claimed yet is offered as soon as no pop-up and no upgrade panel is in the way:
// claimed once (claim or close) or twice after a rewarded ad. Levels reached faster than they were
// claimed wait their turn, lowest first. The star bar opens it too: claimable when a reached level
// waits, else a preview of the first level not claimed. Claiming the level an area needs turns the
// camera to that area and points the hand at its unlock dialog. Headless, with nobody to tap, it
// closes itself as its close button does.
class StarRewardPanel : public engine::Cloneable<StarRewardPanel, PanelHaviourHandler>,
                        public IEventListener {
  public:
    engine::Ref<engine::GameObject> panelObj;  // the pop-up's window
    engine::Ref<engine::GameObject> mask;      // the dark backdrop
    engine::Ref<ResItemUI> itemPrefab;         // the template of a reward row, beside its copies
    engine::Ref<engine::Button> hideBtn, claimBtn, adsClaimBtn;
    engine::Ref<engine::Button> noClaimBtn;  // shown in place of the claim buttons; no handler
    engine::Ref<engine::GameObject> adsFreeStatus, adsNormalStatus, adsTicketStatus;
    engine::Ref<engine::Text> starLvText, namtipsText;

    std::vector<engine::Ref<ResItemUI>> resItemUIList;  // the reward rows, the template first
    int curStar = 0;                                    // the level shown or awaited
    bool isStartShow = false;                           // the pop-up waits to be shown
    bool isCanGetReward = false;                        // the level shown can be claimed
    std::optional<StarReward> starReward;               // the row shown

    static constexpr float kPollSeconds = 0.2f;
    static constexpr float kCloseSeconds = 0.2f;
    static constexpr float kGuideSpot = 500;
    static constexpr const char* kAdPlacement = "Ads_Star_Reward";

    template <class V>
    void Fields(V& v) {
        v("panelObj", panelObj);
        v("mask", mask);
        v("itemPrefab", itemPrefab);
        v("hideBtn", hideBtn);
        v("claimBtn", claimBtn);
        v("adsClaimBtn", adsClaimBtn);
        v("noClaimBtn", noClaimBtn);
        v("adsFreeStatus", adsFreeStatus);
        v("adsNormalStatus", adsNormalStatus);
        v("adsTicketStatus", adsTicketStatus);
        v("starLvText", starLvText);
        v("namtipsText", namtipsText);
    }
    static void RegisterType();

    // Hides the pop-up, binds the buttons, listens for events 123 and 215 and offers a reached
    // level that waits.
    void Start() override;
    void OnDestroy() override;
    // 123: the star level rose; 215: the star bar was tapped.
    bool HandleEvent(std::uint32_t key, const EventPayload& payload) override;
    int GetListenerPriority(std::uint32_t /*key*/) override { return 0; }

    // The table has a reward for `star`.
    static bool IsHasReward(int star);
    // The reward of `star` was claimed in the current world.
    static bool IsHasGotReward(int star);
    // The lowest level up to the world's stars with a reward not claimed yet.
    static std::optional<int> NextClaimable();

    // Asks the queue for its turn (nothing while the A/B value "starreward" is 1); the queue's
    // call then shows it.
    void ShowPanel() override;
    // The back key: as the close button.
    void HidePanel() override { HidePanelBtnOnClick(); }
    // Claims once when the reward can be claimed, else closes.
    void HidePanelBtnOnClick();
    void GetRewardBtnOnClick();
    // Claims twice after the rewarded ad.
    void AdsRewardBtnOnClick();
    void ReloadLanguage();

    // Pays the rewards `times` over, marks the level claimed and closes; the next waiting level
    // is offered after it.
    void GetReward(int times);
    // Closes; `closepopup` keeps the pop-up flag for a chest, `upgarde` points at an area the
    // level opens.
    void HidePanel(bool closepopup, bool upgarde);

  private:
    void Init();
    void ShowRows();
    void ShowAdLook();
    void OfferWaiting();
    void PointAtOpenedArea();
    engine::Routine ShowStarPanel();

    bool polling_ = false;  // ShowStarPanel runs
    bool shown_ = false;    // on screen, its closing not reported yet
};
