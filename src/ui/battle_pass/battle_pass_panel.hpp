#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/panel_haviour_handler.hpp"
#include "ui/battle_pass/battle_pass_buy_premium_panel.hpp"
#include "ui/battle_pass/battle_pass_get_reward_panel.hpp"
#include "ui/battle_pass/battle_pass_item.hpp"
#include "ui/battle_pass/battle_pass_show.hpp"

// The battle-pass panel, a main panel of the panel queue opened by the HUD's pass button: one row
// per level, the current level with its experience bar, the time left, the level skip in the row
// of the next level, the premium button, and the claim pop-up and premium offer over it. It
// listens to the pass's six callbacks from its start on.
class BattlePassPanel : public engine::Cloneable<BattlePassPanel, PanelHaviourHandler> {
  public:
    static constexpr float kRowStep = 190;  // a row and its gap
    static constexpr int kRowsInView = 3;

    engine::Ref<engine::GameObject> root;
    engine::Ref<BattlePassItem> itemTemplate;
    engine::Ref<engine::Button> btnClose, btnBuyPremium;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Button> btnUnlockNext;
    engine::Ref<engine::Text> txtUnlockCost;
    engine::Ref<BattlePassGetRewardPanel> getRewardPanel;
    engine::Ref<BattlePassBuyPremiumPanel> buyPremiumPanel;
    engine::Ref<engine::Text> txtCurLevel, txtNextLevel, txtProgress;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<BattlePassShow> m_cBattlePassShow;
    engine::Ref<engine::Transform> m_cItemParent;
    std::vector<engine::Ref<BattlePassItem>> m_lstBattlePassItems;
    bool m_bIsInit = false;

    template <class V>
    void Fields(V& v) {
        v("root", root);
        v("itemTemplate", itemTemplate);
        v("btnClose", btnClose);
        v("btnBuyPremium", btnBuyPremium);
        v("txtTime", txtTime);
        v("btnUnlockNext", btnUnlockNext);
        v("txtUnlockCost", txtUnlockCost);
        v("getRewardPanel", getRewardPanel);
        v("buyPremiumPanel", buyPremiumPanel);
        v("txtCurLevel", txtCurLevel);
        v("txtNextLevel", txtNextLevel);
        v("txtProgress", txtProgress);
        v("imgProgress", imgProgress);
        v("m_cItemParent", m_cItemParent);
    }
    template <class M>
    static void Methods(M& m) {
        m("ShowBtnOnClick", &BattlePassPanel::ShowBtnOnClick);
    }
    static void RegisterType();

    void Awake() override;
    void Start() override;
    void ShowPanel() override { ShowBtnOnClick(); }
    void HidePanel() override { CloseBtnOnClick(); }

    void InitMsg();
    void UpdateNextLvStatus();
    void UpdateLevelText(int curLv);
    void UpdateItemsStatus();
    void ShowGetRewardPanel();
    void GetRewardAfter();
    void BuyPremiumAfter();
    void ShowBuyPremiumPanel();
    void LocatedUnlock();
    void UnlockNextBtnOnClick();
    void UpdateProgress(int cur, int max);
    void UpdateLevel(int lv);
    void TimerUpdate(int sec);
    void BattlePassOpen();
    void BattlePassClose();
    void ShowBtnOnClick();
    void CloseBtnOnClick();

  private:
    void FindHudButton();
};
