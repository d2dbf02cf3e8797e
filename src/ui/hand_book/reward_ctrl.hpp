#pragma once

#include <string>
#include <vector>

#include "data/enums.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"

class HandBookPanel;
class RewardItem;

// The collection book's two reward tracks: a row of markers along a bar per kind, filled by the
// collected count, whose rewards are claimed in order, once or twice after an ad.
class RewardCtrl : public engine::Cloneable<RewardCtrl, engine::Component> {
  public:
    static constexpr const char* iconPath = "RewardIcon";
    static constexpr float kMarkerWidth = 134, kBarHeight = 20, kScrollSeconds = 0.3f;
    static constexpr float kMarkerLift = 20;  // the markers' height over the bar's centre

    engine::Ref<engine::GameObject> GetBtn, GetText;
    engine::Ref<RewardItem> rewardItem;                           // the marker template
    engine::Ref<engine::GameObject> CustomerView, RelicsView;     // each with its scroll view
    engine::Ref<engine::Image> CustomerProgress, RelicsProgress;  // the bars' backgrounds
    engine::Ref<engine::Image> CustomerParent, RelicsParent;      // the fills, the markers' parent
    engine::Ref<engine::Button> ClaimBtn, DoubleBtn;
    engine::Ref<engine::Image> typeicon;
    engine::Ref<engine::GameObject> BtnTextGet, BtnTextFree, BtnTextTickts;

    std::vector<engine::Ref<RewardItem>> rewardItems_Customer, rewardItems_Relics;
    int dataCout_customer = 0, dataCout_relics = 0;
    std::string NowType = "Customer";
    int index = 0;  // the next reward of the current kind
    bool doubleReward = false;

    template <class V>
    void Fields(V& v) {
        v("GetBtn", GetBtn);
        v("GetText", GetText);
        v("rewardItem", rewardItem);
        v("CustomerView", CustomerView);
        v("RelicsView", RelicsView);
        v("CustomerProgress", CustomerProgress);
        v("RelicsProgress", RelicsProgress);
        v("CustomerParent", CustomerParent);
        v("RelicsParent", RelicsParent);
        v("ClaimBtn", ClaimBtn);
        v("DoubleBtn", DoubleBtn);
        v("typeicon", typeicon);
        v("BtnTextGet", BtnTextGet);
        v("BtnTextFree", BtnTextFree);
        v("BtnTextTickts", BtnTextTickts);
    }
    static void RegisterType();

    // Builds both tracks once for the book `panel`.
    void Init(HandBookPanel& panel);
    void UpdateView();
    void InitProgress();
    void AddProgress(int numc, int numr);
    static bool isUnlock(int nowvalue, int conditionValue) { return nowvalue >= conditionValue; }
    void ListSwitch(const std::string& type);
    void GetBtnIsShow(int nowvalue, int isGetValue, int index);
    void UpdateScrollRectView();
    // Opens the book on the tab with a reward waiting, the relics' when both have one.
    void Redinit(HandBookPanel& switchRide);
    void RefreshProgress();
    void ClaimClick();
    void DoubleClick();
    void BtnEnd(bool isDouble);
    // Grants `value` of `type` for the current reward; false when nothing could be granted.
    bool RewardTypeSwitch(const std::string& type, int value);

    const std::vector<engine::Ref<RewardItem>>& rewardItems() const {
        return NowType == "Relics" ? rewardItems_Relics : rewardItems_Customer;
    }

  private:
    engine::Ref<HandBookPanel> panel_;
    bool PanelShown() const;
    void Claim(int times);
    engine::Routine ScrollRectAniamtion(engine::Ref<engine::ScrollRect> scrollRect, int n, int max);
    void ScrollShown();
};
