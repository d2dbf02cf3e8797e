#pragma once

#include <cstdint>
#include <vector>

#include "data/progress_records.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/logic_interfaces.hpp"
#include "game/panel_haviour_handler.hpp"
#include "ui/res_item_ui.hpp"

class RestorePoint;

// The repair dialog: a tapped repair point's name, level, cost and rewards, with the button that
// pays the cost, grants the rewards and finishes the point's event. A pop-up: it opens only while
// no other pop-up shows.
class RepairPanel : public engine::Cloneable<RepairPanel, PanelHaviourHandler>,
                    public IEventListener {
  public:
    engine::Ref<engine::GameObject> panelObj;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<ResItemUI> exchangeItem;  // the cost row
    engine::Ref<ResItemUI> itemPrefab;    // the template of a reward row, beside its copies
    engine::Ref<engine::Button> hideBtn;
    engine::Ref<engine::Button> repairBtn;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> tipsNameText;
    engine::Ref<engine::Text> tipsLvText;
    engine::Ref<engine::Text> rewardTitleText;  // the label over the rewards

    std::vector<engine::Ref<ResItemUI>> resItemUIList;  // the reward rows, the template first
    engine::Ref<RestorePoint> restorePoint;             // the point shown
    ResourcesUsed repairUsed;
    std::vector<ResourcesReward> repairRewards;

    static constexpr float kCloseSeconds = 0.2f;

    template <class V>
    void Fields(V& v) {
        v("panelObj", panelObj);
        v("mask", mask);
        v("exchangeItem", exchangeItem);
        v("itemPrefab", itemPrefab);
        v("hideBtn", hideBtn);
        v("repairBtn", repairBtn);
        v("titleText", titleText);
        v("tipsNameText", tipsNameText);
        v("tipsLvText", tipsLvText);
        v("rewardTitleText", rewardTitleText);
    }
    static void RegisterType();

    // Hides the dialog, binds the buttons, puts the row template away and attaches to event 214.
    void Start() override;
    // 214 [Ref<RestorePoint>] shows the point.
    bool HandleEvent(std::uint32_t key, const EventPayload& payload) override;
    int GetListenerPriority(std::uint32_t /*key*/) override { return 0; }

    // Fills and opens the dialog for the point's current event; nothing while a pop-up shows or
    // when the point has no event.
    void ShowPanel(RestorePoint& point);
    // Opens the dialog again for the point it showed last, when there is one.
    void ShowPanel() override;
    // The back key closes the dialog as its close button does.
    void HidePanel() override { HideBtnOnClick(); }
    // Pays, grants, finishes the event and closes; too little of the cost's currency toasts and
    // leaves the dialog open.
    void RepairBtnOnClick();
    // Shrinks the dialog away, blocks taps for a moment and reports the pop-up closed.
    void HideBtnOnClick();

  private:
    void ShowRewardRows();
};
