/*
 * Offers a chest in a pop-up and plays its opening. An event stores the chest and its callbacks;
 * the offer leads through payment to the reveal and the grant, while the other event goes straight
 * to the reveal. ShowPanelReveal fills the grid first, then starts one routine for the items and
 * one for the skip button. The buttons don't drive the item routine directly: they set isNextStip
 * and isSkipOpen, which it checks between its waits. Closing stops that routine, hides the panel
 * and runs the finish callback.
 */
#include "ui/chest/chest_panel.hpp"

#include <string>

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "engine/screen.hpp"
#include "engine/time.hpp"
#include "framework/audio_manager.hpp"
#include "framework/game_event_key.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/resources_load_manager.hpp"
#include "game/guide_prompt.hpp"
#include "game/shop_opener.hpp"
#include "game/toast_manager.hpp"
#include "game/wallet.hpp"
#include "game/world_context.hpp"
#include "rewards/chest_ctrl.hpp"
#include "rewards/chest_open_ctrl.hpp"
#include "ui/panel_status.hpp"

namespace {

// One list for both attaching and detaching, so the two can't drift apart.
constexpr std::uint32_t kKeys[] = {GameEventKey::ShowChestPanel, GameEventKey::ShowChestTipPanel};
// An item takes a tap only after its pause and the card time: 0.4 + 0.5 = 0.9 s for the first,
// 0.25 + 0.5 = 0.75 s for later ones.
constexpr float kFirstPause = 0.4f, kLaterPause = 0.25f, kCardShown = 0.5f;
constexpr float kSkipDelay = 1.0f, kSkipGrow = 0.3f, kCloseDelay = 1.0f;
constexpr float kFlyHeight = 500, kLowGridShift = 150;
constexpr const char* kChestChannel = "chest";

void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}
template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}
bool Shown(const engine::Ref<engine::Button>& button) {
    return button && button->gameObject().activeSelf();
}
void Clickable(const engine::Ref<engine::Button>& button, bool value) {
    if (button) button->interactable = value;
}

// The chest pictures of the offer and of the reveal, by chest type - 1.
const char* const kChestSprites[] = {"UI/chest_free", "UI/chest_rare", "UI/chest_epic"};

bool IsCard(const ChestItemVeiwModle& item) {
    return item.itemType == ChestItemType::RareCard || item.itemType == ChestItemType::EpicCard;
}

// The refusal of a price the balance does not cover: the toast names the price's currency and
// the shop opens where that currency is sold.
void RefusePrice(ResourcesType type) {
    const UIToastData& toasts = DataCenter::Instance().Ltext.uIToastData;
    // Diamonds are the default, used for any kind without a case of its own.
    const std::string* text = &toasts.Toast_NO_DIAMOND;
    std::optional<ShopProductType> tab = ShopProductType::Diamonds;
    switch (type) {
        case ResourcesType::Money:
            text = &toasts.Toast_NO_MONEY;
            tab = ShopProductType::Money;
            break;
        case ResourcesType::Coin:
            text = &toasts.Toast_NO_COIN;
            tab = ShopProductType::Coin;
            break;
        case ResourcesType::Ticket:
            text = &toasts.Toast_NO_TICKE;
            tab = ShopProductType::Tickets;
            break;
        default:
            break;
    }
    ToastManager::Show(dialog::Localized(*text), 1, type);
    if (ShopOpener* shop = ShopOpener::Current(); shop && tab) shop->ShowShopPanel(*tab, true);
}

}  // namespace

void ChestPanel::RegisterType() {
    engine::ComponentRegistry::Register<ChestPanel>("ChestPanel");
}

void ChestPanel::Start() {
    for (std::uint32_t key : kKeys)
        LogicNodeMgr::Instance().AttachListener(key, this);
    // Each listener holds a reference and tests it before the call, so a click does nothing once
    // the reference is empty.
    if (openBtn)
        openBtn->onClick.AddListener([self = engine::Ref<ChestPanel>(this)] {
            if (ChestPanel* p = self.get()) p->OpenChestOnClick();
        });
    if (clostBtn)
        clostBtn->onClick.AddListener([self = engine::Ref<ChestPanel>(this)] {
            if (ChestPanel* p = self.get()) p->HideTipPanel();
        });
    if (openChestBtn)
        openChestBtn->onClick.AddListener([self = engine::Ref<ChestPanel>(this)] {
            if (ChestPanel* p = self.get()) p->NextChestBtnOnClick();
        });
    if (closeShowBtn)
        closeShowBtn->onClick.AddListener([self = engine::Ref<ChestPanel>(this)] {
            if (ChestPanel* p = self.get()) p->CloseBtnOnClick();
        });
    if (btnSkip)
        btnSkip->onClick.AddListener([self = engine::Ref<ChestPanel>(this)] {
            if (ChestPanel* p = self.get()) p->SkipBtnOnClick();
        });
    Show(popupUI, false);
    // Also clears the pop-up flag and hides the stage's camera, so the panel starts from the same
    // state a close leaves.
    HidePanelUI();
    ReloadLanguge();
}

void ChestPanel::OnDestroy() {
    // Teardown order isn't fixed, so Instance() is called only while the manager is initialized.
    if (LogicNodeMgr::IsInitialized())
        for (std::uint32_t key : kKeys)
            LogicNodeMgr::Instance().DetachListener(key, this);
}

bool ChestPanel::HandleEvent(std::uint32_t key, const EventPayload& payload) {
    if (key == GameEventKey::ShowChestTipPanel) {
        // A payload of another type is ignored, and the stored chest and callbacks stay as they
        // were.
        if (const auto* e = payload.As<ShowChestTipPanelEvent>()) {
            curChestViewModle = e->model;
            saveChestMsgCallback = e->grant;
            showFinishCallback = e->endCallback;
            ShowTipPanel();
        }
    } else if (key == GameEventKey::ShowChestPanel) {
        if (const auto* e = payload.As<ShowChestPanelEvent>()) {
            curChestViewModle = e->model;
            showFinishCallback = e->endCallback;
            ShowPanelReveal();
            // Nobody taps through the reveal when no person plays: it ends at once, as its close
            // button ends it (the chest's items were granted before it showed).
            if (!GuidePrompt::playerFollows) CloseBtnOnClick();
        }
    }
    return true;
}

void ChestPanel::ReloadLanguge() {
    if (skipText)
        skipText->set_text(dialog::Localized(DataCenter::Instance().Ltext.uITextData.Chest_Skip));
}

void ChestPanel::ShowTipPanel() {
    // Chest types count from 1, pictures from 0: type 2 takes the second picture, and its title
    // key ends in "1". A type outside 1 to 3 leaves the former picture.
    const int index = static_cast<int>(curChestViewModle.chestType) - 1;
    if (chestIc && index >= 0 && index < 3)
        chestIc->sprite = ResourcesLoadManager::Instance().GetSprite(kChestSprites[index]).name;
    const UITextData& texts = DataCenter::Instance().Ltext.uITextData;
    if (titleText) titleText->set_text(dialog::Localized(texts.Text_Chest + std::to_string(index)));
    // The helper below only switches rows on, so rows left from an earlier offer must be hidden
    // first.
    for (const engine::Ref<engine::Text>& row : chestItemUIs)
        Show(row, false);
    bool money = false, coins = false;
    // Money and coins are only noted as present, since their rows carry a fixed text; the card
    // rows show a count such as "x3".
    for (const ChestItemVeiwModle& item : curChestViewModle.itemVeiwModles) {
        money = money || item.itemType == ChestItemType::Money;
        coins = coins || item.itemType == ChestItemType::Coin;
    }
    // Skips a row that isn't wanted, isn't in the list or has an empty reference, so a shorter
    // list is fine.
    const auto row = [this](std::size_t i, bool shown, const std::string& text) {
        if (i >= chestItemUIs.size() || !chestItemUIs[i] || !shown) return;
        chestItemUIs[i]->set_text(text);
        Show(chestItemUIs[i], true);
    };
    row(0, money, dialog::Localized(texts.Money_Text));
    row(1, curChestViewModle.rareCardCount > 0,
        "x" + std::to_string(curChestViewModle.rareCardCount));
    row(2, curChestViewModle.epicCardCount > 0,
        "x" + std::to_string(curChestViewModle.epicCardCount));
    row(3, coins, dialog::Localized(texts.Coin_Text));

    used = curChestViewModle.openCost;
    // A price needs both a currency and an amount; an amount of 0 counts as free and
    // OpenChestOnClick then leaves the wallet alone.
    const bool priced = used.resourceType != ResourcesType::None && used.useValue != 0;
    chestStatus = priced ? ChestStatus::Used : ChestStatus::Free;
    Show(freeStatusObj, !priced);
    Show(resourcesStatusObj, priced);
    const ResourcesType icons[] = {ResourcesType::Money, ResourcesType::Diamond,
                                   ResourcesType::Coin, ResourcesType::Ticket};
    // At most one icon shows. The order of this array must match the order of iconObjs.
    for (std::size_t i = 0; i < iconObjs.size() && i < 4; ++i)
        Show(iconObjs[i], priced && icons[i] == used.resourceType);
    if (useText) useText->set_text(std::to_string(used.useValue));
    Show(popupUI, true);
    PanelStatus::ShowPopQueue(*this);
}

void ChestPanel::OpenChestOnClick() {
    if (chestStatus == ChestStatus::Used) {
        Wallet* wallet = Wallet::Current();
        // The payment must succeed before anything is revealed or granted. A missing wallet is
        // treated like a balance that is too low.
        if (!wallet || !wallet->UseResources(used.resourceType, used.useValue, kChestChannel)) {
            HideTipPanel();
            RefusePrice(used.resourceType);
            return;
        }
    }
    // The offer leaves the panel queue before the reveal enters it, as both report this same
    // panel.
    HideTipPanel();
    // Started before the grant: it reads the stored card keys to mark new cards, so whatever the
    // grant stores can't change those marks.
    ShowPanelReveal();
    CallBack<> grant = saveChestMsgCallback;
    // Cleared before the call, so a second click can't grant again and a callback set during the
    // grant isn't wiped afterwards.
    saveChestMsgCallback = nullptr;
    grant();
}

void ChestPanel::HideTipPanel() {
    // Returning here keeps the queue from being told twice about one closing.
    if (!popupUI || !popupUI->activeSelf()) return;
    Show(popupUI, false);
    PanelStatus::HidePanelInform(*this, false);
}

// Grows the grid on demand: with six cells, index 6 adds one copy. Gives null when the grid is
// empty or its last reference is, since there is nothing to copy.
ChestItemShowUI* ChestPanel::CellAt(std::size_t index) {
    // A chest of more distinct items than the grid holds gets cells copied from the last one.
    while (index >= chestItemShowUIs.size() && !chestItemShowUIs.empty() &&
           chestItemShowUIs.back()) {
        ChestItemShowUI& last = *chestItemShowUIs.back();
        engine::GameObject& copy =
            engine::Instantiate(last.gameObject(), last.transform().parent());
        chestItemShowUIs.emplace_back(copy.GetComponent<ChestItemShowUI>());
    }
    return index < chestItemShowUIs.size() ? chestItemShowUIs[index].get() : nullptr;
}

void ChestPanel::LayOutGrid() {
    for (const engine::Ref<ChestItemShowUI>& cell : chestItemShowUIs)
        if (cell) {
            // Switched off before the data is cleared, because OnDisable returns a cell to its
            // place only while it still has data.
            cell->gameObject().SetActive(false);
            cell->InitValue();
        }
    std::size_t filled = 0;
    for (const ChestItemVeiwModle& item : curChestViewModle.itemVeiwModles) {
        // Entries of the same type and id share a cell: money 100 and money 50 become one "+150".
        // Only the cells filled so far are searched, and a merge doesn't advance the count.
        ChestItemShowUI* same = nullptr;
        for (std::size_t i = 0; i < filled && !same; ++i) {
            ChestItemShowUI* cell = chestItemShowUIs[i].get();
            if (cell && cell->chestItemData && cell->chestItemData->itemType == item.itemType &&
                cell->chestItemData->itemId == item.itemId)
                same = cell;
        }
        if (same) {
            same->UpdateShowValue(item.count + same->curCountValue);
        } else if (ChestItemShowUI* cell = CellAt(filled)) {
            cell->UpdateMessage(item);
            ++filled;
        }
    }
}

std::vector<const ChestItemShowUI*> ChestPanel::FilledCells() const {
    std::vector<const ChestItemShowUI*> cells;
    for (const engine::Ref<ChestItemShowUI>& cell : chestItemShowUIs)
        if (cell && cell->chestItemData) cells.push_back(cell.get());
    return cells;
}

void ChestPanel::ShowPanelReveal() {
    const int world = WorldContext::CurrentWorld();
    // Any stored value but 1 marks the card as new, and a mark already in the model is kept.
    // Written into the model itself, so the large card and the grid agree; it must precede
    // LayOutGrid and Reveal, which copy the items.
    for (ChestItemVeiwModle& item : curChestViewModle.itemVeiwModles)
        if (IsCard(item))
            item.isNewUnlock = item.isNewUnlock || engine::PreferenceStore::Current().GetInt(
                                                       ChestCardKey(world, item.itemId), 0) != 1;
    Show(closeShowBtn, false);
    chestItemCount = static_cast<int>(curChestViewModle.itemVeiwModles.size());
    if (itemCountText) itemCountText->set_text(std::to_string(chestItemCount));
    int index = static_cast<int>(curChestViewModle.chestType) - 1;
    if (index < 0 || index >= 3) {
        Log::Error("宝箱面板资源缺少请检查");
        // An unknown type is logged and shown with the first picture, so the reveal still runs to
        // its end and its callback.
        index = 0;
    }
    if (chestIcon)
        chestIcon->sprite = ResourcesLoadManager::Instance().GetSprite(kChestSprites[index]).name;
    // Shown first: the large card and the grid cells take their laid-out places as they wake.
    Show(panelUI, true);
    if (showItem) showItem->gameObject().SetActive(false);
    LayOutGrid();
    if (ChestOpenCtrl* stage = ChestOpenCtrl::Existing())
        stage->ShowChest(curChestViewModle.chestType);
    if (btnSkip) {
        // A growth still running from the last chest would otherwise set the scale together with
        // the new one.
        StopCoroutine(skipIn_);
        Show(btnSkip, true);
        btnSkip->transform().set_localScale(engine::Vector3::Zero());
        // Stays off until the button has its full size, about 1.3 s into the reveal.
        Clickable(btnSkip, false);
        skipIn_ = StartCoroutine(SkipButtonIn());
    }
    PanelStatus::SetIsPopUpShow(true);
    PanelStatus::ShowPopQueue(*this);
    // Two reveals at once would share the flags, the counter and the large card.
    StopCoroutine(reveal_);
    reveal_ = StartCoroutine(Reveal());
}

engine::Routine ChestPanel::SkipButtonIn() {
    co_await engine::WaitForSeconds{kSkipDelay};
    for (float t = 0; t < kSkipGrow; t += engine::Time::deltaTime()) {
        // Grows evenly: at 0.15 s of 0.3 s the button has half its size. The last frame rarely
        // lands on the end, hence the exact size set after the loop.
        if (btnSkip) btnSkip->transform().set_localScale(engine::Vector3::One() * (t / kSkipGrow));
        co_await engine::NextFrame{};
    }
    if (btnSkip) btnSkip->transform().set_localScale(engine::Vector3::One());
    Clickable(btnSkip, true);
}

engine::Routine ChestPanel::Reveal() {
    isSkipOpen = false;
    float pause = kFirstPause;
    // A copy, since an event may replace curChestViewModle during one of the waits.
    const std::vector<ChestItemVeiwModle> items = curChestViewModle.itemVeiwModles;
    for (const ChestItemVeiwModle& item : items) {
        // A skip leaves the remaining items unshown one by one; they still appear in the grid,
        // which was filled beforehand.
        if (isSkipOpen) break;
        // Reset for each item with the button disabled, so an earlier tap can't carry over and
        // pass the next card unseen.
        isNextStip = false;
        Clickable(openChestBtn, false);
        if (ChestOpenCtrl* stage = ChestOpenCtrl::Existing()) stage->Open();
        --chestItemCount;
        if (itemCountText) itemCountText->set_text(std::to_string(chestItemCount));
        co_await engine::WaitForSeconds{pause};
        pause = kLaterPause;
        if (showItem) {
            showItem->UpdateMessage(item);
            showItem->ShowItemAnimation(0.3f, 0.4f);
        }
        co_await engine::WaitForSeconds{kCardShown};
        Clickable(openChestBtn, true);
        // Waits without a time limit; the open button, the skip button or a close moves it on.
        co_await engine::WaitUntil{[this] { return isNextStip || isSkipOpen; }};
    }
    Clickable(openChestBtn, false);
    Show(btnSkip, false);
    // Up to three items sit lower: ShowItem subtracts the offset, so at a height of 1334 the cells
    // land 150 units below their places, and at 667 they land 75 below.
    const engine::Vector3 offset =
        items.size() <= 3 ? engine::Vector3::Up() * (static_cast<float>(engine::Screen::height()) *
                                                     kLowGridShift / 1334)
                          : engine::Vector3::Zero();
    const engine::Vector3 from = (chestUI ? chestUI->position() : engine::Vector3::Zero()) +
                                 engine::Vector3::Up() * kFlyHeight;
    for (const engine::Ref<ChestItemShowUI>& cell : chestItemShowUIs)
        if (cell) cell->ShowItem(from, offset);
    chestItemCount = 0;
    if (itemCountText) itemCountText->set_text("0");
    co_await engine::WaitForSeconds{kCloseDelay};
    Show(closeShowBtn, true);
}

void ChestPanel::NextChestBtnOnClick() {
    isNextStip = true;
    Clickable(openChestBtn, false);
    // The 0.1 s must stay below kLaterPause, or the delayed hide would switch off the next item's
    // card.
    if (showItem) showItem->HideItem(0.1f);
}

void ChestPanel::SkipBtnOnClick() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Unlock();
    Show(btnSkip, false);
    NextChestBtnOnClick();
    if (ChestOpenCtrl* stage = ChestOpenCtrl::Existing()) stage->Open();
    // The routine isn't stopped but sees this at its next check, so it still hands over to the
    // grid and the close button.
    isSkipOpen = true;
}

void ChestPanel::HidePanelUI() {
    Show(panelUI, false);
    PanelStatus::SetIsPopUpShow(false);
    if (ChestOpenCtrl* stage = ChestOpenCtrl::Existing()) stage->HideCamera();
}

void ChestPanel::CloseBtnOnClick() {
    // A close can come before the routine has finished; left running, it would go on showing items
    // on a hidden panel.
    StopCoroutine(reveal_);
    HidePanelUI();
    PanelStatus::HidePanelInform(*this, false);
    // The end may show the next chest, which brings callbacks of its own.
    CallBack<> finished = showFinishCallback;
    // Cleared before the call, or the callback of a chest shown from within it would be lost.
    showFinishCallback = nullptr;
    finished();
}

void ChestPanel::HidePanel() {
    // The offer goes first if it is open. During the reveal the first press skips and hides the
    // skip button, so the next one closes, even before the close button appears. With neither open
    // nothing happens.
    if (popupUI && popupUI->activeSelf()) return HideTipPanel();
    if (!panelUI || !panelUI->activeSelf()) return;
    if (Shown(btnSkip)) return SkipBtnOnClick();
    CloseBtnOnClick();
}
