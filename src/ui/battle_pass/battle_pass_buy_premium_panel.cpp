/*
 * Fills and shows the offer for the premium pass. InitValue does the one-time work: it keeps the
 * callback, caches the shop's product and sums the season's premium rewards into one item per
 * type. ShowPanel refreshes the price and enters the panel queue, and the close paths report back
 * to that queue. The buy button only starts a purchase from the cached product; the callback given
 * to InitValue runs from BuyBtnOnClick.
 */
#include "ui/battle_pass/battle_pass_buy_premium_panel.hpp"

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "framework/log.hpp"
#include "framework/math_util_lite.hpp"
#include "game/panel_queue.hpp"
#include "game/shop_opener.hpp"
#include "game/shop_state.hpp"
#include "progression/bp_mgr.hpp"

void BattlePassPremiumItem::RegisterType() {
    engine::ComponentRegistry::Register<BattlePassPremiumItem>("BattlePassPremiumItem");
}

void BattlePassPremiumItem::InitItem(ResourcesType type) {
    if (Icons* set = icons.get()) set->ShowIcon(type);
    m_iCount = 0;
    if (engine::Text* text = txtCount.get()) text->set_text("0");
}

void BattlePassPremiumItem::AddCount(int count) {
    // The running sum stays in m_iCount as a plain number, because the label holds only its
    // formatted text.
    m_iCount += count;
    if (engine::Text* text = txtCount.get()) text->set_text(MathUtilLite::FormatNum(m_iCount));
}

void BattlePassBuyPremiumPanel::RegisterType() {
    engine::ComponentRegistry::Register<BattlePassBuyPremiumPanel>("BattlePassBuyPremiumPanel");
}

void BattlePassBuyPremiumPanel::Start() {
    if (engine::Button* close = btnClose.get())
        close->onClick.AddListener([self = engine::Ref<BattlePassBuyPremiumPanel>(this)] {
            if (BattlePassBuyPremiumPanel* p = self.get()) p->CloseBtnOnClick();
        });
    if (engine::Button* buy = btnBuy.get())
        buy->onClick.AddListener([self = engine::Ref<BattlePassBuyPremiumPanel>(this)] {
            if (BattlePassBuyPremiumPanel* p = self.get()) p->Purchase();
        });
}

void BattlePassBuyPremiumPanel::Purchase() {
    // Empty until InitValue has run with the shop data loaded; without a product there is nothing
    // to buy.
    if (!cacheData) return;
    if (ShopOpener* shop = ShopOpener::Current())
        shop->PurchaseProduct(cacheData->productName, cacheData->productId);
    else
        Log::Warn("BattlePassBuyPremiumPanel: no shop to buy the premium pass from");
}

// Expects one call per panel, since counts build on what dicPremiumItems already holds. With
// premium already unlocked it returns before storing anything, the callback included.
void BattlePassBuyPremiumPanel::InitValue(const CallBack<>& after) {
    BPMgr& pass = BPMgr::Instance();
    if (pass.IsUnlockPremiumPass()) return;
    buyAfter = after;
    BattlePassPremiumItem* templ = itemTemplate.get();
    if (templ) m_cItemParent = templ->transform().parent();
    if (ShopState::shopJsonData) {
        cacheData = ShopState::shopJsonData->shopData.premiumPass;
        if (const ChargeProducts* charge = cacheData->FindCharge()) UpdateCostShow(charge->money);
    }
    // The price above needs no template, so it is set even when no items can be built.
    if (!templ) return;
    for (int i = 0; i < pass.GetMaxCount(); ++i) {
        const BPLevel* row = pass.GetLevelMsgByIndex(i);
        BPReward reward;
        if (!row || !pass.TryGetBPPremiumRewards(row->level, reward)) continue;
        // A type met for the first time gets an empty entry here, which makes the block below
        // create its item. Rows of 100 and 50 of one type thus end as a single item showing the
        // sum of 150.
        engine::Ref<BattlePassPremiumItem>& item = dicPremiumItems[reward.RewardType];
        if (!item) {
            engine::GameObject& copy =
                engine::Instantiate(templ->gameObject(), m_cItemParent.get());
            item = copy.GetComponent<BattlePassPremiumItem>();
            // The copy carries whatever the template's label shows, so icon and count are set
            // before the first AddCount.
            if (item) item->InitItem(reward.RewardType);
        }
        if (item) item->AddCount(reward.rewardCount);
    }
    // Hidden only after the copies are taken, as nothing here activates a copy.
    templ->gameObject().SetActive(false);
}

void BattlePassBuyPremiumPanel::UpdateCostShow(const std::string& cost) {
    if (engine::Text* text = txtBuyCost.get()) text->set_text(cost);
}

void BattlePassBuyPremiumPanel::ShowPanel() {
    // The price record is shared with the catalogue's row: the store's localized price, once
    // it has come, shows from here on.
    if (cacheData)
        if (const ChargeProducts* charge = cacheData->FindCharge()) UpdateCostShow(charge->money);
    gameObject().SetActive(true);
    if (PanelQueue* queue = PanelQueue::Current()) queue->ShowPopQueue(*this);
}

// Ends in the same path as the close button, so the queue is informed whichever way the panel
// goes.
void BattlePassBuyPremiumPanel::HidePanel() {
    gameObject().SetActive(false);
    CloseBtnOnClick();
}

void BattlePassBuyPremiumPanel::CloseBtnOnClick() {
    if (PanelQueue* queue = PanelQueue::Current()) queue->HidePanelInform(*this, false);
    gameObject().SetActive(false);
}

// Start wires btnBuy to Purchase, not to this method. The panel is hidden before the callback
// runs, so the callback finds it already inactive.
void BattlePassBuyPremiumPanel::BuyBtnOnClick() {
    gameObject().SetActive(false);
    buyAfter();
}

void BattlePassBuyPremiumPanel::TimerUpdate(const std::string& text) {
    if (engine::Text* time = txtTime.get()) time->set_text(text);
}
