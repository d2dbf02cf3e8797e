/*
 * Drives the pass screen from BPMgr's state. Start binds the buttons and subscribes to the pass's
 * callbacks; the rows are built later by InitMsg, which runs once, at the first opening or the
 * first level change, whichever comes first. After that, level, experience and time changes
 * refresh the texts, the row states and the place of the skip button. Opening and closing switch
 * root, swap the screen with the HUD button and report to the panel queue.
 */
#include "ui/battle_pass/battle_pass_panel.hpp"

#include <string>

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/scene_loader.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/math_util_lite.hpp"
#include "framework/resources_channel.hpp"
#include "game/panel_queue.hpp"
#include "game/shop_opener.hpp"
#include "game/toast_manager.hpp"
#include "game/world.hpp"
#include "progression/bp_mgr.hpp"
#include "progression/red_dot_mgr.hpp"
#include "ui/battle_pass/battle_pass_time.hpp"

namespace {

// Links a tap to a member function of the panel. The listener holds a Ref and resolves it at the
// tap, so a tap that no longer finds the panel does nothing. A null button is passed over.
template <class Method>
void Bind(engine::Button* button, BattlePassPanel& panel, Method method) {
    if (!button) return;
    button->onClick.AddListener([self = engine::Ref<BattlePassPanel>(&panel), method] {
        if (BattlePassPanel* p = self.get()) (p->*method)();
    });
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->set_text(value);
}

// Answers both the visibility of the buy button and the red dot of the locked premium track, so
// the two follow the same condition.
bool PremiumLocked() {
    return !BPMgr::Instance().IsUnlockPremiumPass();
}

}  // namespace

void BattlePassPanel::RegisterType() {
    engine::ComponentRegistry::Register<BattlePassPanel>("BattlePassPanel");
}

// Keeps a HUD button already found. Start calls this again, which searches a second time only if
// Awake came away without one.
void BattlePassPanel::FindHudButton() {
    if (!m_cBattlePassShow) m_cBattlePassShow = engine::FindObjectOfType<BattlePassShow>(true);
}

void BattlePassPanel::Awake() {
    FindHudButton();
    // The HUD button starts hidden; BattlePassOpen brings it back once the pass is known to be
    // live.
    if (BattlePassShow* show = m_cBattlePassShow.get()) show->HideButton();
}

void BattlePassPanel::Start() {
    FindHudButton();
    Bind(btnClose.get(), *this, &BattlePassPanel::CloseBtnOnClick);
    Bind(btnBuyPremium.get(), *this, &BattlePassPanel::ShowBuyPremiumPanel);
    Bind(btnUnlockNext.get(), *this, &BattlePassPanel::UnlockNextBtnOnClick);
    BPMgr& pass = BPMgr::Instance();
    pass.UpdateTimeCallback += CallBack<int>::Bind<&BattlePassPanel::TimerUpdate>(*this);
    pass.UpdateExProgressCallback +=
        CallBack<int, int>::Bind<&BattlePassPanel::UpdateProgress>(*this);
    pass.UpdateLevelCallback += CallBack<int>::Bind<&BattlePassPanel::UpdateLevel>(*this);
    pass.OpenBattlePassCallback += CallBack<>::Bind<&BattlePassPanel::BattlePassOpen>(*this);
    pass.CloseBattlePassCallback += CallBack<>::Bind<&BattlePassPanel::BattlePassClose>(*this);
    pass.UnlockPremiumCallback += CallBack<>::Bind<&BattlePassPanel::BuyPremiumAfter>(*this);
    // A pass the world start loaded before this panel listened shows its button now.
    if (pass.m_bIsLoadData && pass.m_bIsEnalePass) BattlePassOpen();
}

// Builds the rows and hands the pop-ups their callbacks. Callers test m_bIsInit first, since a
// second run would add the red-dot condition again. The rows have to exist before
// UpdateNextLvStatus, which picks one by index, and before UpdateItemsStatus, which walks them.
void BattlePassPanel::InitMsg() {
    m_bIsInit = true;
    BattlePassItem* templ = itemTemplate.get();
    if (!m_cItemParent && templ) m_cItemParent = templ->transform().parent();
    const CallBack<> claim = CallBack<>::Bind<&BattlePassPanel::ShowGetRewardPanel>(*this);
    // The template itself becomes the first row, so a pass of 30 rows needs 29 copies.
    if (m_lstBattlePassItems.empty() && templ) {
        templ->InitValue(claim);
        m_lstBattlePassItems.emplace_back(templ);
    }
    BPMgr& pass = BPMgr::Instance();
    const int rows = pass.GetMaxCount();
    while (templ && static_cast<int>(m_lstBattlePassItems.size()) < rows) {
        engine::GameObject& copy = engine::Instantiate(templ->gameObject(), m_cItemParent.get());
        BattlePassItem* item = copy.GetComponent<BattlePassItem>();
        // A copy without the component adds nothing to the list, so the size would never reach the
        // row count and the loop would not end.
        if (!item) break;
        item->InitValue(claim);
        m_lstBattlePassItems.emplace_back(item);
    }
    // Row i takes the level number of the pass's entry i; a row with no entry is left as it is.
    for (std::size_t i = 0; i < m_lstBattlePassItems.size(); ++i)
        if (BattlePassItem* item = m_lstBattlePassItems[i].get())
            if (const BPLevel* row = pass.GetLevelMsgByIndex(static_cast<int>(i)))
                item->SetMsg(row->level);
    UpdateNextLvStatus();
    UpdateLevelText(pass.UnlockLevel());
    if (engine::Button* buy = btnBuyPremium.get()) buy->gameObject().SetActive(PremiumLocked());
    UpdateItemsStatus();
    // The pop-ups lead to each other through these callbacks: the claim pop-up can open the
    // premium offer, and a purchase there runs BuyPremiumAfter, which opens the claim pop-up
    // again.
    if (BattlePassGetRewardPanel* claimPanel = getRewardPanel.get())
        claimPanel->InitValue(CallBack<>::Bind<&BattlePassPanel::ShowBuyPremiumPanel>(*this),
                              CallBack<>::Bind<&BattlePassPanel::GetRewardAfter>(*this));
    if (BattlePassBuyPremiumPanel* offer = buyPremiumPanel.get())
        offer->InitValue(CallBack<>::Bind<&BattlePassPanel::BuyPremiumAfter>(*this));
    RedDotMgr::Instance().AddRedDotCallBack(RedDotTag::LockPremiumBattlePass,
                                            ResultCallBack<bool>::Bind<&PremiumLocked>());
}

// Shows the skip button with its price and moves it into the row of the next level. With level 4
// unlocked it goes to index 5 of the row list; when that index is past the last row, the button
// keeps its present parent.
void BattlePassPanel::UpdateNextLvStatus() {
    engine::Button* skip = btnUnlockNext.get();
    if (!skip) return;
    BPMgr& pass = BPMgr::Instance();
    // Once the season is over the level skip is no longer offered.
    if (!pass.CanSkipLevel()) {
        skip->gameObject().SetActive(false);
        return;
    }
    skip->gameObject().SetActive(true);
    SetText(txtUnlockCost, MathUtilLite::FormatNum(pass.GetSkipCost()));
    const std::size_t next = static_cast<std::size_t>(pass.UnlockLevel() + 1);
    if (next < m_lstBattlePassItems.size())
        if (BattlePassItem* row = m_lstBattlePassItems[next].get()) {
            // The single skip button is moved from row to row instead of each row having its own.
            // Its anchored position is zeroed after the move, so it sits at its anchor in the new
            // row.
            skip->transform().SetParent(&row->transform(), false);
            if (auto* rect = skip->gameObject().GetComponent<engine::RectTransform>())
                rect->set_anchoredPosition({0, 0});
        }
}

// Holds the pair of numbers at the last step once the top is reached: with a maximum of 30, level
// 30 shows as 29 and 30, not 30 and 31.
void BattlePassPanel::UpdateLevelText(int curLv) {
    const int max = BPMgr::Instance().GetMaxLevel();
    if (curLv >= max) curLv = max - 1;
    SetText(txtCurLevel, std::to_string(curLv));
    SetText(txtNextLevel, std::to_string(curLv + 1));
}

// A row counts as unlocked when the pass level has reached its tag: at level 4, tags up to 4 are
// open and tag 5 is locked.
void BattlePassPanel::UpdateItemsStatus() {
    const int level = BPMgr::Instance().UnlockLevel();
    for (const engine::Ref<BattlePassItem>& ref : m_lstBattlePassItems)
        if (BattlePassItem* item = ref.get()) item->UpdateStatus(level >= item->CurTag());
}

void BattlePassPanel::ShowGetRewardPanel() {
    if (BattlePassGetRewardPanel* claim = getRewardPanel.get()) claim->ShowReward();
}

void BattlePassPanel::GetRewardAfter() {
    UpdateItemsStatus();
}

// Reached both from the pass's unlock callback and from the offer panel's own. The rows and the
// red dot are refreshed before the claim pop-up opens over them.
void BattlePassPanel::BuyPremiumAfter() {
    if (BattlePassBuyPremiumPanel* offer = buyPremiumPanel.get()) offer->CloseBtnOnClick();
    if (engine::Button* buy = btnBuyPremium.get()) buy->gameObject().SetActive(false);
    UpdateItemsStatus();
    RedDotMgr::Instance().UpdateRedDot(RedDotTag::LockPremiumBattlePass);
    ShowGetRewardPanel();
}

void BattlePassPanel::ShowBuyPremiumPanel() {
    if (BattlePassBuyPremiumPanel* offer = buyPremiumPanel.get()) offer->ShowPanel();
}

// Scrolls the list to the first locked row. k is the number of leading unlocked rows plus one,
// capped at the row count. With 4 unlocked rows k is 5, and the list moves by (5 - 3) * 190 = 380,
// leaving row 5 last in view. Up to k = 3 the list is not moved.
void BattlePassPanel::LocatedUnlock() {
    BPMgr& pass = BPMgr::Instance();
    int k = 1;
    for (const engine::Ref<BattlePassItem>& ref : m_lstBattlePassItems) {
        const BattlePassItem* item = ref.get();
        if (!item || !pass.IsUnlockLevel(item->CurTag())) break;
        ++k;
    }
    k = std::min(k, static_cast<int>(m_lstBattlePassItems.size()));
    if (k <= kRowsInView) return;
    engine::Transform* parent = m_cItemParent.get();
    if (auto* rect = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr)
        rect->set_anchoredPosition(
            {rect->anchoredPosition().x, static_cast<float>(k - kRowsInView) * kRowStep});
}

void BattlePassPanel::UnlockNextBtnOnClick() {
    BPMgr& pass = BPMgr::Instance();
    World* world = World::Current();
    // The season is checked before any diamond is taken: a closed season sells no level.
    if (!world || !pass.CanSkipLevel()) {
        UpdateNextLvStatus();
        return;
    }
    // The level is added only after the wallet reports the diamonds as taken. A refused payment
    // falls through to the toast and the diamond page of the shop.
    if (world->wallet().UseResources(ResourcesType::Diamond, pass.GetSkipCost(),
                                     ResourcesChannel::BattlePassSkipLevel)) {
        pass.AddPassLevel();
        UpdateNextLvStatus();
        return;
    }
    ToastManager::Show(dialog::Localized(DataCenter::Instance().Ltext.uIToastData.Toast_NO_DIAMOND),
                       1, ResourcesType::None);
    if (ShopOpener* shop = ShopOpener::Current())
        shop->ShowShopPanel(ShopProductType::Diamonds, true);
}

void BattlePassPanel::UpdateProgress(int cur, int max) {
    SetText(txtProgress, std::to_string(cur) + "/" + std::to_string(max));
    // 30 of 120 fills a quarter of the bar. A maximum of zero gives an empty bar instead of a
    // division by zero.
    if (engine::Image* fill = imgProgress.get())
        fill->set_fillAmount(max > 0 ? static_cast<float>(cur) / static_cast<float>(max) : 0);
    // The skip price is read again with each progress change, so the label matches what a tap
    // would charge now.
    if (BPMgr::Instance().CanSkipLevel())
        SetText(txtUnlockCost, MathUtilLite::FormatNum(BPMgr::Instance().GetSkipCost()));
}

void BattlePassPanel::UpdateLevel(int lv) {
    // A level change can arrive before the panel was ever opened, and the refreshes below need the
    // rows.
    if (!m_bIsInit) InitMsg();
    UpdateLevelText(lv);
    UpdateItemsStatus();
    UpdateNextLvStatus();
}

// Passes one formatted text to the panel, the offer and the HUD button, so they show the same
// time. Nothing is updated while this object is inactive.
void BattlePassPanel::TimerUpdate(int sec) {
    if (!gameObject().activeInHierarchy()) return;
    const std::string text = BattlePassTimeText(sec);
    SetText(txtTime, text);
    if (BattlePassBuyPremiumPanel* offer = buyPremiumPanel.get()) offer->TimerUpdate(text);
    if (BattlePassShow* show = m_cBattlePassShow.get()) show->UpdateTime(text);
    // At zero the skip button is checked again, so it disappears while the panel is still open.
    if (sec <= 0) UpdateNextLvStatus();
}

void BattlePassPanel::BattlePassOpen() {
    if (BattlePassShow* show = m_cBattlePassShow.get()) show->ShowButton();
}

// Takes away the HUD button only; a panel that is open stays open until it is closed.
void BattlePassPanel::BattlePassClose() {
    if (BattlePassShow* show = m_cBattlePassShow.get()) show->HideButton();
}

// The rows are built before root is shown, and the list is scrolled after that. The queue is told
// of the pop-up first and receives the panel last.
void BattlePassPanel::ShowBtnOnClick() {
    if (!m_bIsInit) InitMsg();
    if (BattlePassShow* show = m_cBattlePassShow.get()) show->HideButton();
    PanelQueue* queue = PanelQueue::Current();
    if (queue) queue->SetPopUpShow(true);
    if (engine::GameObject* panel = root.get()) panel->SetActive(true);
    LocatedUnlock();
    if (queue) queue->ShowPanelQueue(*this, nullptr);
}

void BattlePassPanel::CloseBtnOnClick() {
    BPMgr& pass = BPMgr::Instance();
    if (BattlePassShow* show = m_cBattlePassShow.get()) {
        // The HUD button comes back while the pass is open, and also after its end as long as a
        // reward is waiting, since it is the way back to that reward.
        if (pass.IsOpenPass() || pass.IsHasReward())
            show->ShowButton();
        else
            show->HideButton();
    }
    PanelQueue* queue = PanelQueue::Current();
    if (queue) queue->SetPopUpShow(false);
    if (engine::GameObject* panel = root.get()) panel->SetActive(false);
    if (queue) queue->HidePanelInform(*this, true);
}
