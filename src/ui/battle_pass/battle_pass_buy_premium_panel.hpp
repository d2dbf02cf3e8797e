#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/enums.hpp"
#include "data/shop_records.hpp"
#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/callback.hpp"
#include "game/panel_haviour_handler.hpp"
#include "ui/icons.hpp"

// The summed amount of one reward type on the premium offer.
class BattlePassPremiumItem : public engine::Cloneable<BattlePassPremiumItem> {
  public:
    engine::Ref<Icons> icons;
    engine::Ref<engine::Text> txtCount;
    int m_iCount = 0;

    template <class V>
    void Fields(V& v) {
        v("icons", icons);
        v("txtCount", txtCount);
    }
    static void RegisterType();

    void InitItem(ResourcesType type);
    void AddCount(int count);
};

// The premium offer: every premium reward of the season summed by type, the time left and the
// store's price; its buy button starts the purchase of the shop's premium-pass product.
class BattlePassBuyPremiumPanel
    : public engine::Cloneable<BattlePassBuyPremiumPanel, PanelHaviourHandler> {
  public:
    engine::Ref<engine::Button> btnClose, btnBuy;
    engine::Ref<engine::Text> txtBuyCost, txtTime;
    engine::Ref<BattlePassPremiumItem> itemTemplate;
    engine::Ref<engine::Transform> m_cItemParent;
    std::map<ResourcesType, engine::Ref<BattlePassPremiumItem>> dicPremiumItems;
    CallBack<> buyAfter;
    std::optional<GiftBagData> cacheData;

    template <class V>
    void Fields(V& v) {
        v("btnClose", btnClose);
        v("btnBuy", btnBuy);
        v("txtBuyCost", txtBuyCost);
        v("txtTime", txtTime);
        v("itemTemplate", itemTemplate);
    }
    static void RegisterType();

    void Start() override;
    void InitValue(const CallBack<>& after);
    void UpdateCostShow(const std::string& cost);
    void ShowPanel() override;
    void HidePanel() override;
    void CloseBtnOnClick();
    void BuyBtnOnClick();
    void TimerUpdate(const std::string& text);

  private:
    void Purchase();
};
