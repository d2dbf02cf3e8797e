// The shop's diamond exchanges: chests, money (the time machine) and coins bought for diamonds,
// the last two through their confirmation windows.

#include "shop/exchange_windows.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "engine/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/g.hpp"
#include "framework/log.hpp"
#include "framework/ui_effect.hpp"
#include "game/ad_offer_hooks.hpp"
#include "game/game_scene_manager.hpp"
#include "game/toast_manager.hpp"
#include "game/world.hpp"
#include "rewards/chest_ctrl.hpp"
#include "sdk/game_ga_event.hpp"
#include "shop/shop_panel.hpp"
#include "ui/panel_status.hpp"
#include "venues/visitor_charge.hpp"

// Money for `multiple` visitor charges, scaled by timemachine / income: 50 * 60 = 3000, and with
// income 2 and timemachine 1.5 that gives 2250. The product is taken in 64 bits so that two large
// ints cannot overflow. An income of 0 makes the result infinite or NaN, which becomes 0; a
// negative result also becomes 0, and a huge one stops at INT_MAX.
int TimeMachineCharge(int oneCharge, int multiple, float income, float timemachine) {
    const long long product = static_cast<long long>(oneCharge) * multiple;
    const double money = static_cast<double>(product) / income * timemachine;
    if (!std::isfinite(money)) return 0;
    return static_cast<int>(std::clamp(std::trunc(money), 0.0, static_cast<double>(INT_MAX)));
}

// Undoes what HidePanel leaves behind: an inactive object, a scale of 0 and a disabled image.
// Without this a window closed once would stay invisible when shown again.
void ExchangeWindow::Open() {
    gameObject().SetActive(true);
    transform().set_localScale({1, 1, 1});
    if (auto* image = gameObject().GetComponent<engine::Image>()) image->set_enabled(true);
    PanelStatus::ShowPopQueue(*this);
}

// Closes in two stages: the image goes and the pop-up list is informed at once, while the object
// is deactivated only when the shrinking ends. The callback holds a Ref and checks it, since the
// object may be gone by then.
void ExchangeWindow::HidePanel() {
    const engine::Ref<engine::GameObject> window(&gameObject());
    engine::tweens::Scale(transform(), 0.0f, kCloseSeconds).OnComplete([window] {
        if (engine::GameObject* w = window.get()) w->SetActive(false);
    });
    // Taps are banned for the same time as the closing animation lasts.
    if (World* world = World::Current()) world->taps().BanMouseClick(kCloseSeconds);
    if (auto* image = gameObject().GetComponent<engine::Image>()) image->set_enabled(false);
    PanelStatus::HidePanelInform(*this, false);
}

namespace {

using dialog::TextAt;

constexpr const char* kChannel = "shop_diamonds_exchange";

engine::Button* ButtonAt(engine::Transform* base, std::string_view path) {
    engine::Transform* found = base ? base->Find(path) : nullptr;
    return found ? found->gameObject().GetComponent<engine::Button>() : nullptr;
}

// A text sized to its words, at the window's line height.
void FitWidth(engine::Text* text) {
    if (!text) return;
    if (auto* rect = text->gameObject().GetComponent<engine::RectTransform>())
        rect->set_sizeDelta({text->preferredWidth(), 30});
}

std::string WorldLog() {
    World* world = World::Current();
    // Without a world the label is that of world 1.
    return WorldContext::Label(world ? world->context().worldId : 1);
}

// Turns a table price into whole diamonds: 99.9 becomes 99 and a negative price 0. The cap of
// 2.0e9 lies below INT_MAX, so the cast stays in range. A price that is not finite becomes
// INT_MAX, dearer than any lesser balance can cover.
int WholeDiamonds(float cost) {
    return std::isfinite(cost) ? static_cast<int>(std::clamp(cost, 0.0f, 2.0e9f)) : INT_MAX;
}

template <class Rows>
const typename Rows::value_type* Row(const Rows& rows, const std::string& id) {
    // The first row with the id wins. The pointer goes into the caller's container and holds only
    // while that container is unchanged.
    auto it = std::find_if(rows.begin(), rows.end(),
                           [&id](const auto& row) { return row.productId == id; });
    return it == rows.end() ? nullptr : &*it;
}

// The exchange window `name` beside the shop's panel, filled with a row's texts; null without one.
ExchangeWindow* FillWindow(engine::Transform& shop, const char* name, const std::string& icon,
                           const std::string& text, const std::string& reward, int cost) {
    engine::Transform* found = shop.Find(name);
    if (!found) {
        Log::Warn(std::string("ShopPanel: no exchange window \"") + name + "\"");
        return nullptr;
    }
    ExchangeWindow* window = found->gameObject().GetComponent<ExchangeWindow>();
    // The component is added the first time a window is filled and found again on later fills.
    if (!window) window = &found->gameObject().AddComponent<ExchangeWindow>();
    if (engine::Transform* coffin = found->Find("BGImage/CoffinImage"))
        if (auto* image = coffin->gameObject().GetComponent<engine::Image>()) image->sprite = icon;
    dialog::SetText(TextAt(found, "BGImage/BGImage/BlackBg/Text"), text);
    engine::Text* rewardText = TextAt(found, "BGImage/BGImage/BlackBgBottom/RewradText");
    engine::Text* costText = TextAt(found, "BGImage/BuyButton/CostText");
    dialog::SetText(rewardText, "+" + reward);
    dialog::SetText(costText, std::to_string(cost));
    // The widths are fitted after the texts are set, because preferredWidth is measured from the
    // current words.
    FitWidth(rewardText);
    FitWidth(costText);
    const engine::Ref<ExchangeWindow> live(window);
    if (engine::Button* close = ButtonAt(found, "BGImage/CloseButton (1)")) {
        // The same window object is filled again for each row, so the old listener must go first
        // or one press would run several.
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([live] {
            if (ExchangeWindow* w = live.get()) w->HidePanel();
        });
    }
    return window;
}

// The refusal of an exchange the player's diamonds do not cover: the toast, and the shop on its
// diamonds. False when they cover it.
bool RefusedForDiamonds(ShopPanel& shop, ExchangeWindow& window, int cost) {
    // Without a world there is no balance to check, and the exchange is refused. A balance equal
    // to the cost is enough: 100 diamonds cover a cost of 100.
    World* world = World::Current();
    if (world && world->wallet().diamonds() >= cost) return false;
    ToastManager::Show(dialog::Localized(DataCenter::Instance().Ltext.uIToastData.Toast_NO_DIAMOND),
                       1, ResourcesType::Diamond);
    shop.ShowShopPanel(ShopProductType::Diamonds, false);
    // The window goes at once, and leaves the pop-up list with it.
    window.gameObject().SetActive(false);
    PanelStatus::HidePanelInform(window, false);
    return true;
}

}  // namespace

// Ties a row's button to a position in the time machine list or the coin list, chosen by `money`.
// The row is looked up at the press, not stored, so the handler follows the current data, and a
// position past the end does nothing.
void ShopPanel::BindExchangeRow(engine::Button& button, bool money, std::size_t k,
                                std::string icon) {
    const engine::Ref<ShopPanel> self(this);
    button.onClick.AddListener([self, money, k, icon] {
        ShopPanel* shop = self.get();
        if (!shop) return;
        if (money && k < shop->Data().timeMachine.size())
            shop->ShowTimeMachinePanel(shop->Data().timeMachine[k], icon);
        if (!money && k < shop->Data().coinDatas.size())
            shop->ShowBuyCoinPanel(shop->Data().coinDatas[k], icon);
    });
}

// An unknown product id returns false and opens nothing. The chest kind is read from the product
// name, where "Rare" beats "Epic": only a name with "Epic" and without "Rare" gives an Epic chest,
// and a name with neither gives a Rare one.
bool ShopPanel::RewardChest(const std::string& productId) {
    const ProductBaseData* row = Row(Data().chestReward, productId);
    if (!row) return false;
    const std::string& name = row->productName;
    const ChestType kind =
        name.find("Rare") == std::string::npos && name.find("Epic") != std::string::npos
            ? ChestType::Epic
            : ChestType::Rare;
    // The chest's offer pop-up charges the diamonds when the player opens it.
    const std::string sold = "Shop:Buy_Success:" + productId + ":" + WorldLog();
    ChestCtrl::instance().OpenChestHasTip(
        kind, ResourcesUsed(ResourcesType::Diamond, WholeDiamonds(row->cost)),
        CallBack<>([sold] { GameGAEvent::Event(sold); }));
    // True means that the offer was handed to ChestCtrl, not that the chest was bought.
    return true;
}

void ShopPanel::ShowTimeMachinePanel(const TimeMachineData& row, const std::string& icon) {
    GameSceneManager* scene = GameSceneManager::Existing();
    const GameData* gd = DataCenter::Instance().gd.get();
    // With no scene or game data the worth is 0; the window still opens, and its buy handler then
    // sells nothing.
    const int charge = scene && gd
                           ? TimeMachineCharge(GetOneVisitorCharge(*scene, false), row.reward,
                                               gd->profitData.income, gd->profitData.timemachine)
                           : 0;
    std::string text = dialog::Localized("ShopPanel_TimeMachinePlaneText");
    // Only the first "%s" is replaced, with the row's reward; a text without one is shown as it
    // is.
    if (const std::size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, std::to_string(row.reward));
    const int cost = WholeDiamonds(row.cost);
    ExchangeWindow* window =
        FillWindow(transform(), "TimeMachinePlane", icon, text, G::FormatNum(charge), cost);
    if (!window) return;
    engine::Button* buy = ButtonAt(&window->transform(), "BGImage/BuyButton");
    const engine::Ref<ShopPanel> self(this);
    const engine::Ref<ExchangeWindow> live(window);
    if (buy) {
        buy->onClick.RemoveAllListeners();
        // The handler copies the charge and cost written on the window, so a purchase uses the
        // figures the player saw even if income has changed since. The id is copied as well,
        // because `row` is a reference that may not last until the press. The shop and the window
        // are held as Refs and checked again at the press.
        buy->onClick.AddListener([self, live, charge, cost, id = row.productId] {
            ShopPanel* shop = self.get();
            ExchangeWindow* w = live.get();
            World* world = World::Current();
            if (!shop || !w || !world || RefusedForDiamonds(*shop, *w, cost)) return;
            // This comes before any wallet change, so a time machine worth nothing takes no
            // diamonds.
            if (charge <= 0) {
                Log::Error("ShopPanel: the time machine \"" + id +
                           "\" is worth no money here; nothing sold");
                shop->HideTimeMachinePanel();
                return;
            }
            world->wallet().AddMoney(charge, kChannel, false);
            world->wallet().UseDiamonds(cost, kChannel);
            UIEffect::Instance().ShowMoney();
            GameGAEvent::Event("Shop:Buy_Success:" + id + ":" + WorldLog());
            shop->HideTimeMachinePanel();
        });
    }
    window->Open();
    GameGAEvent::Event("Shop:Click:" + row.productId);
}

void ShopPanel::HideTimeMachinePanel() {
    // Does nothing when the window is absent or was never filled and so has no ExchangeWindow yet.
    if (engine::Transform* found = transform().Find("TimeMachinePlane"))
        if (auto* window = found->gameObject().GetComponent<ExchangeWindow>()) window->HidePanel();
}

// Fills and opens the coin window. The cost taken here serves the price shown and the check of the
// balance; the handler passes on only the product id, and RewardCoin reads the row again for the
// coins to give and the diamonds to take.
void ShopPanel::ShowBuyCoinPanel(const ProductBaseData& row, const std::string& icon) {
    const int cost = WholeDiamonds(row.cost);
    ExchangeWindow* window =
        FillWindow(transform(), "CoinPlane", icon, dialog::Localized("ShopPanel_CoinPlaneText"),
                   G::FormatNum(row.reward), cost);
    if (!window) return;
    engine::Button* buy = ButtonAt(&window->transform(), "BGImage/BuyButton");
    const engine::Ref<ShopPanel> self(this);
    const engine::Ref<ExchangeWindow> live(window);
    if (buy) {
        // The pressed button is kept as a Ref, since its position is where the coins start flying.
        const engine::Ref<engine::Button> from(buy);
        buy->onClick.RemoveAllListeners();
        buy->onClick.AddListener([self, live, from, cost, id = row.productId] {
            ShopPanel* shop = self.get();
            ExchangeWindow* w = live.get();
            if (!shop || !w || RefusedForDiamonds(*shop, *w, cost)) return;
            shop->RewardCoin(id, from.get());
            shop->HideBuyCoinPanel();
            GameGAEvent::Event("Shop:Buy_Success:" + id + ":" + WorldLog());
        });
    }
    window->Open();
    GameGAEvent::Event("Shop:Click:" + row.productId);
}

void ShopPanel::HideBuyCoinPanel() {
    if (engine::Transform* found = transform().Find("CoinPlane"))
        if (auto* window = found->gameObject().GetComponent<ExchangeWindow>()) window->HidePanel();
}

// Gives a coin row's reward and takes its price. The balance is not checked here, so a caller must
// do that first, as the buy handler does through RefusedForDiamonds. An unknown id or a missing
// world returns false before anything changes.
bool ShopPanel::RewardCoin(const std::string& productId, engine::Button* from) {
    const ProductBaseData* row = Row(Data().coinDatas, productId);
    World* world = World::Current();
    if (!row || !world) return false;
    // A negative reward counts as 0, so an exchange cannot take coins away.
    const int coins = std::max(0, row->reward);
    const engine::Vector3 start = from ? from->transform().position() : engine::Vector3::Zero();
    // The coins go one way or the other, not both: with hooks present they are left to FlyCoins,
    // otherwise the wallet is credited directly. The diamonds are taken below in either case.
    if (AdOfferHooks* hooks = AdOfferHooks::Current())
        hooks->FlyCoins(coins, coins, start, "Coin", kChannel, true);
    else
        world->wallet().AddCoin(coins, kChannel);
    world->wallet().UseDiamonds(WholeDiamonds(row->cost), kChannel);
    return true;
}
