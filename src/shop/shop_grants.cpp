// The shop's purchases: their start, the grant of each confirmed order, ownership and the bought
// states on screen. Every grant is credited at once, so that a store order is finished only
// once all that it gave is stored.

#include <algorithm>
#include <climits>
#include <string>

#include "data/ab_test.hpp"
#include "devtools/gm.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"
#include "game/game_scene_manager.hpp"
#include "game/shop_state.hpp"
#include "game/world.hpp"
#include "progression/bp_mgr.hpp"
#include "progression/direcot_effect_data.hpp"
#include "progression/director_manager.hpp"
#include "rewards/chest_ctrl.hpp"
#include "rewards/roulette_manager.hpp"
#include "sdk/game_ga_event.hpp"
#include "sdk/my_torvik_sdk.hpp"
#include "shop/shop_panel.hpp"
#include "ui/packs/no_ads_skip.hpp"
#include "ui/play_ui.hpp"
#include "ui/tips_panel.hpp"
#include "venues/visitor_charge.hpp"

namespace {

// Finds the first row with exactly this id, or null. The pointer leads into the list itself, which
// IndexOf and the button match in RewardDiamonds depend on.
template <class Rows>
const typename Rows::value_type* Row(const Rows& rows, const std::string& id) {
    auto it = std::find_if(rows.begin(), rows.end(),
                           [&id](const auto& row) { return row.productId == id; });
    return it == rows.end() ? nullptr : &*it;
}

// The index of a manager row, or -1.
template <class Rows>
int IndexOf(const Rows& rows, const std::string& id) {
    const auto* row = Row(rows, id);
    // The index is the distance from the first element, so the rows must lie in one block, as in a
    // vector. The manager rows on screen are found by this index.
    return row ? static_cast<int>(row - rows.data()) : -1;
}

// The offline manager that the bundle brings is kept under the id the offline managers once
// shared, which stands for the 8 h manager's row.
std::string OfflineRowId(const std::string& id) {
    // Every other id stands for itself.
    return id == ProductId::OfflineDirectorShared ? ProductId::OfflineDirector8hour : id;
}

Wallet* Purse() {
    World* world = World::Current();
    return world ? &world->wallet() : nullptr;
}

// Pays a pack's diamonds and coins under one channel. Amounts of 0 or less are skipped, so a pack
// may leave either out.
void Credit(int diamonds, int coins, const std::string& channel) {
    Wallet* wallet = Purse();
    if (!wallet) {
        Log::Error("ShopPanel: no world scene to credit a purchase to (" + channel + ")");
        return;
    }
    if (diamonds > 0) wallet->AddDiamonds(diamonds, channel);
    if (coins > 0) wallet->AddCoin(coins, channel);
}

// The banner, the HUD's layout and the roulette panel change together. The HUD and the roulette
// may be absent, while the SDK call is made in any case.
void StopBanner(PlayUI* hud) {
    MyTorvikSDK::Instance().StopBannerAd();
    if (hud) hud->BannerStopUIChange();
    if (RouletteManager* roulette = RouletteManager::Instance()) roulette->UpdatePlane();
}

bool IsPack(const GiftBagData& pack, const std::string& id) {
    return pack.productId == id;
}

// Whether the store sells the product: a row of a list that the grants below pay out. The chest,
// money and coin rows are sold for diamonds and grant nothing here.
bool SoldInStore(const ShopData& d, const std::string& id) {
    // Generic, because the lists hold different row types that share just the productId.
    const auto listed = [&id](const auto& rows) { return Row(rows, id) != nullptr; };
    // This list and the blocks of RewardPurchase must stay in step. A pack listed here without a
    // block there would pay nothing and still be reported as granted, which would finish its
    // order; a block without an entry here would be refused before it is reached.
    const GiftBagData* packs[] = {&d.giftBagData,
                                  &d.noAds,
                                  &d.premiumPass,
                                  &d.specialDirector,
                                  &d.noadsAndOfflineDirector,
                                  &d.ResourcePack,
                                  &d.HalloweenPack,
                                  &d.ValentinePack,
                                  &d.EasterPack};
    for (const GiftBagData* pack : packs)
        if (IsPack(*pack, id)) return true;
    return listed(d.diamondsDatas) || listed(d.ticketsDatas) || listed(d.offlineDirector) ||
           listed(d.salesDirector) || listed(d.NewbiePackList) ||
           d.experienceTicketsData.productId == id;
}

// The money of `multiple` customers' charges, kept within what the balance holds.
int VisitorsWorth(int multiple, int charge) {
    // Multiplied in 64 bits: 50000 customers at a charge of 60000 make 3000000000, which no int
    // holds, and the result is then 2147483647. A negative product becomes 0.
    const long long worth = static_cast<long long>(multiple) * charge;
    return static_cast<int>(std::clamp<long long>(worth, 0, INT_MAX));
}

}  // namespace

// ---- ownership ----

bool ShopPanel::IsNoAds() {
    return ShopState::IsNoAds();
}
bool ShopPanel::IsBoughtDirector(const std::string& productId) {
    return ShopState::IsBoughtDirector(productId);
}
bool ShopPanel::IsBoughtNewbiePack(const std::string& productId) {
    return ShopState::IsOwned(PrefKeys::Product(productId));
}
// Asks for two fixed keys and not for the rows of NewbiePackList, so a further pack in that list
// would not count here.
bool ShopPanel::IsOneBoughtNewbiePack() {
    return ShopState::IsOwned(PrefKeys::ProductNewbiepack1) ||
           ShopState::IsOwned(PrefKeys::ProductNewbiepack2);
}
bool ShopPanel::IsBoughtNewGiftBag() {
    return ShopState::IsOwned(PrefKeys::ProductNewGiftbag);
}
bool ShopPanel::IsBoughtSpectalDirector() {
    return ShopState::IsOwned(PrefKeys::ProductSpecialDirector);
}
bool ShopPanel::IsBoughtNoadsAndOfflineDirector() {
    return ShopState::IsOwned(PrefKeys::ProductNoadsAndOfflineDirector);
}
bool ShopPanel::IsBoughtResourcePack() {
    return ShopState::IsOwned(PrefKeys::ProductResourcepack1);
}
bool ShopPanel::IsBoughtHalloweenPack() {
    return ShopState::IsOwned(PrefKeys::ProductHalloweenPack);
}
bool ShopPanel::IsBoughtValentinePack() {
    return ShopState::IsOwned(PrefKeys::ProductValentinePack);
}
bool ShopPanel::IsBoughtEasterPack() {
    return ShopState::IsOwned(PrefKeys::ProductEasterPack);
}
bool ShopPanel::IsBoughtNoadsOrOfflineDirector() {
    return ShopState::IsBoughtNoadsOrOfflineDirector();
}

bool ShopPanel::IsFirstDiamondsBuy(const std::string& productId) {
    // Only a mark that is absent or exactly 0 leaves the first purchase open: a damaged one counts
    // as bought, so that a saved game cannot ask for the doubling again.
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    // The default of 1 stands for a mark that cannot be read, so the absent key has to be tested
    // separately.
    const auto unmarked = [&prefs](const std::string& key) {
        return !prefs.HasKey(key) || StoredNumber::ReadInt(prefs, key, 1, INT_MIN, INT_MAX) == 0;
    };
    // Marks exist under two keys. Either one closes the first purchase, though RewardDiamonds
    // writes just the first of them.
    return unmarked(PrefKeys::DiamondProductFirstPurchase(productId)) &&
           unmarked(PrefKeys::DiamondProductFirstPurchaseOld(productId));
}

// Without a world there is no wallet, and the answer is that there are no tickets.
bool ShopPanel::HaveTickes() const {
    Wallet* wallet = Purse();
    return wallet && wallet->HaveTickts();
}

// Diamond and ticket rows are reported under one name per group, any other product under its own
// id.
std::string ShopPanel::GetProductTypeName(const std::string& productId) const {
    if (Row(Data().diamondsDatas, productId)) return "diamonds";
    if (Row(Data().ticketsDatas, productId)) return "tickets";
    return productId;
}

// ---- starting a purchase ----

void ShopPanel::PurchaseProduct(const std::string& productName, const std::string& productId) {
    // The fake shop leads through a window of the panel to RewardPurchase directly. It has no
    // order number, so RewardOrder and its mark per order are not involved, and each confirmation
    // grants anew what may be bought repeatedly.
    if (GM::FakeShop()) {
        ShowBuyPanel(productName, productId);
        return;
    }
    // Starts the charge and grants nothing.
    MyTorvikSDK::Instance().Charge(productId, productName, 0);
    GameGAEvent::Event("Shop:Click:" + productId);
}

void ShopPanel::ShowBuyPanel(const std::string& productName, const std::string& productId) {
    engine::Transform* window = transform().Find("BuyPanel");
    if (!window || window->childCount() < 3) {
        Log::Error("ShopPanel::ShowBuyPanel-> no BuyPanel with a name, a buy and a cancel");
        return;
    }
    // The parts are taken by position: name, buy, cancel. Their order in the scene must stay so,
    // and all are checked before anything is changed, so a faulty window is not opened half set
    // up.
    engine::Text* name = window->GetChild(0)->gameObject().GetComponent<engine::Text>();
    engine::Button* buy = window->GetChild(1)->gameObject().GetComponent<engine::Button>();
    engine::Button* cancel = window->GetChild(2)->gameObject().GetComponent<engine::Button>();
    if (!name || !buy || !cancel) {
        Log::Error("ShopPanel::ShowBuyPanel-> the BuyPanel lacks its text or buttons");
        return;
    }
    const engine::Ref<engine::GameObject> shown(&window->gameObject());
    const engine::Ref<ShopPanel> self(this);
    cancel->onClick.RemoveAllListeners();
    cancel->onClick.AddListener([shown] {
        if (engine::GameObject* live = shown.get()) live->SetActive(false);
    });
    // The window is reused for all products. Without this, the listeners of earlier products would
    // still be there and one click would grant those too.
    buy->onClick.RemoveAllListeners();
    // The id is captured by value, because the caller's string need not live until the click.
    buy->onClick.AddListener([shown, self, productId] {
        if (engine::GameObject* live = shown.get()) live->SetActive(false);
        if (ShopPanel* shop = self.get()) shop->RewardPurchase(productId);
    });
    name->set_text("buy\n" + productName);
    window->gameObject().SetActive(true);
}

void ShopPanel::PurchaseProductExperienceTickets() {
    const auto& row = Data().experienceTicketsData;
    PurchaseProduct(row.productName, row.productId);
}
void ShopPanel::PurchaseProductNoadsAndOfflineDirector() {
    const auto& row = Data().noadsAndOfflineDirector;
    PurchaseProduct(row.productName, row.productId);
}
void ShopPanel::PurchaseProductResourcePack() {
    PurchaseProduct(Data().ResourcePack.productName, Data().ResourcePack.productId);
}
void ShopPanel::PurchaseProductHalloweenPack() {
    PurchaseProduct(Data().HalloweenPack.productName, Data().HalloweenPack.productId);
}
void ShopPanel::PurchaseProductValentinePack() {
    PurchaseProduct(Data().ValentinePack.productName, Data().ValentinePack.productId);
}
void ShopPanel::PurchaseProductEasterPack() {
    PurchaseProduct(Data().EasterPack.productName, Data().EasterPack.productId);
}
void ShopPanel::PurchaseProductNewbiePack(int i) {
    const auto& packs = Data().NewbiePackList;
    // The negative index is tested before the cast, which would turn it into a huge one.
    if (i < 0 || static_cast<std::size_t>(i) >= packs.size()) {
        Log::Error("ShopPanel::PurchaseProductNewbiePack-> no newbie pack " + std::to_string(i));
        return;
    }
    PurchaseProduct(packs[static_cast<std::size_t>(i)].productName,
                    packs[static_cast<std::size_t>(i)].productId);
}

// ---- grants ----

OrderGrant ShopPanel::RewardOrder(const std::string& productId, const std::string& orderSn) {
    // The order number comes from the store: without one, or with one too long to keep, the
    // grant could not be kept to once per order.
    if (orderSn.empty() || orderSn.size() > kMaxOrderSnLength) {
        Log::Error("ShopPanel: an order of \"" + productId + "\" with an order number of " +
                   std::to_string(orderSn.size()) + " characters; nothing granted");
        return OrderGrant::Refused;
    }
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const std::string orderKey = PrefKeys::GrantedOrder(orderSn);
    // Kept from before the grant, since the key is set below and the result must still tell a new
    // grant from an earlier one.
    const bool before = prefs.HasKey(orderKey);
    if (before) {
        // A grant whose commit failed in this run may never reach the disk (a save that cannot
        // be written drops it): its order stays open until a start finds the grant stored.
        if (unstoredOrders.value().count(orderSn)) {
            Log::Warn("ShopPanel: order \"" + orderSn +
                      "\" was granted but not stored in this run; it stays open");
            return OrderGrant::Refused;
        }
        Log::Debug("ShopPanel: order \"" + orderSn + "\" was granted before; nothing granted");
    } else {
        // The mark follows the grant: a refused product leaves no mark, so the same order can be
        // tried again later, for instance once a world is there.
        if (!RewardPurchase(productId)) return OrderGrant::Refused;
        prefs.SetInt(orderKey, 1);
    }
    // The order is finished only once its grant is on disk.
    if (!prefs.Commit()) {
        Log::Error("ShopPanel: the grant of order \"" + orderSn +
                   "\" could not be stored; the order stays open");
        // Say the commit fails for order A1: the call is refused although the balance has grown. A
        // second call in this run finds both the key and this entry and is refused without paying
        // again. After a restart the key is either on disk, which gives AlreadyGranted, or lost,
        // and the grant is made anew.
        unstoredOrders.value().insert(orderSn);
        return OrderGrant::Refused;
    }
    return before ? OrderGrant::AlreadyGranted : OrderGrant::Granted;
}

// Pays out one product. Both refusals come before any change, so false means that nothing was
// given. The blocks below are independent tests of the id, and the single purchases check their
// ownership first: one that is already owned pays nothing again, yet the call returns true and its
// order can be finished.
bool ShopPanel::RewardPurchase(const std::string& id) {
    const ShopData& d = Data();
    if (!ShopData::products.count(id) || !SoldInStore(d, id)) {
        Log::Error("ShopPanel::RewardPurchase-> the catalogue sells no product \"" + id +
                   "\" in the store; nothing granted");
        return false;
    }
    Wallet* wallet = Purse();
    if (!wallet) {
        Log::Error("ShopPanel::RewardPurchase-> no world scene to grant \"" + id + "\" in");
        return false;
    }
    const int world = World::Current() ? World::Current()->context().worldId : 1;
    GameGAEvent::Event("Shop:Buy_Success:" + id + ":" + WorldContext::Label(world));
    if (engine::Transform* tips = transform().Find("TipsBg"))
        if (TipsPanel* wait = tips->gameObject().GetComponent<TipsPanel>()) wait->HideTips();
    PlayUI* hud = Hud();

    if (const DiamondsData* pack = Row(d.diamondsDatas, id)) RewardDiamonds(*pack);
    if (const TicketsData* pack = Row(d.ticketsDatas, id); pack && wallet) {
        wallet->AddTickts(pack->reward, "shop_dollar_buy");
        SetTicktsText(wallet->tickets());
    }
    // The owned mark is set inside the guarded block, next to the credit, so that one commit in
    // RewardOrder stores both.
    if (IsPack(d.giftBagData, id) && !IsBoughtNewGiftBag()) {
        ShopState::SetOwned(PrefKeys::ProductNewGiftbag);
        engine::PreferenceStore::Current().SetInt(PrefKeys::RewardSecond, 2);
        Credit(d.giftBagData.rewardDiamonds, 0, "shop_gift_buy");
        if (wallet && d.giftBagData.rewardTicket > 0)
            wallet->AddTickts(d.giftBagData.rewardTicket, "shop_gift_buy");
        if (hud) hud->SetNewGiftBagButton(false);
        BoughtNewGiftBagUIUpdata();
    }
    if (IsPack(d.noAds, id) && !IsNoAds()) {
        ShopState::SetOwned(PrefKeys::ProductNoAds);
        StopBanner(hud);
        Credit(d.noAds.rewardDiamonds, d.noAds.rewardCoin, "shop_gift_buy");
        // This also takes the new gift bag off the shop and the HUD, so the bag is no longer
        // offered once the ads are gone.
        HideTickets();
        NoAdsSkip::HideNoAdsBanners();
        BoughtNoAdsUIUpdata();
        BoughtNoadsAndOfflineDirectorUIUpdata();
    }
    // No ownership is asked here: the tickets are paid at each purchase.
    if (d.experienceTicketsData.productId == id) {
        if (hud) hud->HideExperienceTicketsButton();
        if (wallet) wallet->AddTickts(d.experienceTicketsData.reward, "experience_tickets_buy");
    }
    // Called for any id; both return at once when the id has no row in their list or is already
    // owned.
    GrantOfflineDirector(id);
    GrantIncomeDirector(id);
    if (IsPack(d.premiumPass, id) && !BPMgr::Instance().IsUnlockPremiumPass())
        BPMgr::Instance().UnlockPremium();
    if (IsPack(d.noadsAndOfflineDirector, id) && !IsBoughtNoadsAndOfflineDirector()) {
        ShopState::SetOwned(PrefKeys::ProductNoadsAndOfflineDirector);
        // The bundle marks the ad-free product as owned too, so buying that one later does not pay
        // its diamonds and coins on top.
        ShopState::SetOwned(PrefKeys::ProductNoAds);
        Credit(d.noadsAndOfflineDirector.rewardDiamonds, d.noadsAndOfflineDirector.rewardCoin,
               "shop_noads_and_offlineDirector");
        BoughtNoadsAndOfflineDirectorUIUpdata();
        // The bundle's manager goes by the shared id, which GrantOfflineDirector shows on the 8 h
        // manager's row. If that id is already owned, this part adds nothing.
        GrantOfflineDirector(ProductId::OfflineDirectorShared);
        BoughtNoAdsUIUpdata();
        StopBanner(hud);
        NoAdsSkip::HideNoAdsBanners();
    }
    for (const GiftBagData& pack : d.NewbiePackList) {
        if (!IsPack(pack, id) || IsBoughtNewbiePack(id)) continue;
        ShopState::SetOwned(PrefKeys::Product(id));
        Credit(pack.rewardDiamonds, 0, "shop_newbie_pack");
        GameSceneManager* scene = GameSceneManager::Existing();
        // rewardMoney counts customers, not money: 20 customers at a charge of 150 are worth 3000.
        // The charge comes from the loaded scene, hence the test for it.
        if (wallet && scene && pack.rewardMoney > 0)
            wallet->AddMoney(VisitorsWorth(pack.rewardMoney, GetOneVisitorCharge(*scene, false)),
                             "shop_newbie_pack", true);
        // The panel is told after the credit and may be absent; the grant does not depend on it.
        if (NewbiePackPanel* panel = hud ? hud->newbiePackPanel.get() : nullptr) panel->FinishBuy();
    }
    if (IsPack(d.ResourcePack, id) && !IsBoughtResourcePack()) {
        ShopState::SetOwned(PrefKeys::Product(id));
        Credit(d.ResourcePack.rewardDiamonds, d.ResourcePack.rewardCoin, "shop_newbie_pack");
        ChestCtrl::instance().OpenChests(static_cast<ChestType>(d.ResourcePack.rewardChestType),
                                         d.ResourcePack.rewardChestNumber, nullptr);
        if (ResourcePackPanel* panel = hud ? hud->resourcePackPanel.get() : nullptr)
            panel->FinishBuy();
    }
    struct Seasonal {
        // A reference into the shop's data, which outlives the loop.
        const GiftBagData& pack;
        const char* flag;
        const char* channel;
        OfferPackPanel* panel;
    };
    // The seasonal packs differ just in data, so one loop grants them all. A new one needs a line
    // here and an entry in SoldInStore. A null panel, as without a HUD, skips the closing step but
    // not the credit.
    for (const Seasonal& s :
         {Seasonal{d.HalloweenPack, PrefKeys::ProductHalloweenPack, "shop_newbie_pack",
                   hud ? hud->halloweenPackPanel.get() : nullptr},
          Seasonal{d.ValentinePack, PrefKeys::ProductValentinePack, "shop_valentine_pack",
                   hud ? hud->valentinePackPanel.get() : nullptr},
          Seasonal{d.EasterPack, PrefKeys::ProductEasterPack, "shop_valentine_pack",
                   hud ? hud->easterPackPanel.get() : nullptr}}) {
        if (!IsPack(s.pack, id) || ShopState::IsOwned(s.flag)) continue;
        ShopState::SetOwned(PrefKeys::Product(id));
        Credit(s.pack.rewardDiamonds, s.pack.rewardCoin, s.channel);
        if (s.panel) s.panel->FinishBuy();
    }
    if (IsPack(d.specialDirector, id) && !IsBoughtSpectalDirector()) {
        ShopState::SetOwned(PrefKeys::ProductSpecialDirector);
        Credit(d.specialDirector.rewardDiamonds, d.specialDirector.rewardCoin,
               "shop_special_director");
        // The director cards come in addition to the diamonds and coins, and a reward of 0 or less
        // gives none.
        if (d.specialDirector.reward > 0)
            DirectorManager::Instance().AddDirectorCards(d.specialDirector.reward, 1,
                                                         "shop_special_director");
        BoughtSpecialDirectorUIUpdata();
    }
    // Measured last, because the blocks above may have hidden sections of the panel.
    SetProductPanelHeight();
    return true;
}

void ShopPanel::RewardDiamonds(const DiamondsData& pack) {
    Wallet* wallet = Purse();
    if (!wallet) {
        Log::Error("ShopPanel: no world scene to credit diamonds to");
        return;
    }
    int factor = 1;
    // The first purchase of each diamond product is doubled unless abtest_double is set: a reward
    // of 500 pays 1000 once and 500 from then on. With abtest_double set no mark is written
    // either, so the first purchase stays open.
    if (!abtest_double && IsFirstDiamondsBuy(pack.productId)) {
        factor = 2;
        engine::PreferenceStore::Current().SetInt(
            PrefKeys::DiamondProductFirstPurchase(pack.productId), 1);
        for (DiamondsButton& b : diamondsButtons) {
            // Compares addresses, not ids, so the pack passed in must be the shop's own row; a
            // copy of it would be credited but leave the first-time signs on the button.
            if (b.diamondsData != &pack) continue;
            if (b.firstTimeImage) b.firstTimeImage->SetActive(false);
            if (b.firstTimeText) b.firstTimeText->SetActive(false);
            if (b.rewardText) {
                engine::Transform& t = b.rewardText->transform();
                // A shift from the present position and not a fixed place, so it must happen once
                // per button. The mark written above sees to that.
                t.set_localPosition(t.localPosition() + engine::Vector3{kFirstTimePosOffset, 0, 0});
            }
        }
    }
    wallet->AddDiamonds(factor * pack.reward, "shop_dollar_buy");
}

void ShopPanel::GrantOfflineDirector(const std::string& productId) {
    const std::string rowId = OfflineRowId(productId);
    // The row is looked up under the mapped id, but ownership is read and written under the given
    // one. The shared id and the 8 h manager's id thus keep separate marks while they share a row
    // on screen.
    if (!Row(Data().offlineDirector, rowId) || IsBoughtDirector(productId)) return;
    ShopState::SetOwned(PrefKeys::Product(productId));
    BoughtOfflineDirectorUIUpdata(rowId);
    // Owning the shared manager takes the bundle that contains it off the shop and the HUD.
    if (productId == ProductId::OfflineDirectorShared) BoughtNoadsAndOfflineDirectorUIUpdata();
    UpdataOfflineRewardText();
}

void ShopPanel::GrantIncomeDirector(const std::string& productId) {
    // Unlike the offline managers, these have no shared id, so the id is used as it stands.
    if (!Row(Data().salesDirector, productId) || IsBoughtDirector(productId)) return;
    ShopState::SetOwned(PrefKeys::Product(productId));
    BoughtIncomeDirectorUIUpdata(productId);
    // Runs after the mark is set, so that the update finds the new manager among the owned ones.
    DirecotEffectData::ShopDirectorUpdata();
    UpdataIncomeRewardText();
}

// ---- bought states on screen ----

void ShopPanel::RefreshBoughtStates() {
    // Brings a newly built panel in line with the save. It changes the screen and grants nothing,
    // so it can run again. An owner of the bundle gets all its states at once; otherwise its two
    // halves are looked at separately, and owning either one hides the bundle.
    if (IsBoughtNoadsAndOfflineDirector()) {
        BoughtNoadsAndOfflineDirectorUIUpdata();
        BoughtNoAdsUIUpdata();
        BoughtOfflineDirectorUIUpdata(ProductId::OfflineDirector8hour);
    } else {
        if (IsNoAds()) {
            BoughtNoAdsUIUpdata();
            HideTickets();
            BoughtNoadsAndOfflineDirectorUIUpdata();
        }
        if (IsBoughtDirector(ProductId::OfflineDirectorShared)) {
            // The shared id has to be translated to its row here, because the loops below go by
            // the ids of the rows.
            BoughtOfflineDirectorUIUpdata(ProductId::OfflineDirector8hour);
            BoughtNoadsAndOfflineDirectorUIUpdata();
        }
    }
    for (const ManagerProductData& row : Data().offlineDirector)
        if (IsBoughtDirector(row.productId)) BoughtOfflineDirectorUIUpdata(row.productId);
    for (const ManagerProductData& row : Data().salesDirector)
        if (IsBoughtDirector(row.productId)) BoughtIncomeDirectorUIUpdata(row.productId);
    // The test group with the value 1 does not see the new gift bag, whether it was bought or not.
    if (IsBoughtNewGiftBag() || AbData::Get("xinshou") == 1) BoughtNewGiftBagUIUpdata();
    if (IsBoughtSpectalDirector()) BoughtSpecialDirectorUIUpdata();
}

// Puts the bought section in the place of the two offers.
void ShopPanel::BoughtNoAdsUIUpdata() {
    if (engine::Transform* done = Section("TicketsBuy")) done->gameObject().SetActive(true);
    for (const char* part : {"Tickets", "NoAds"})
        if (engine::Transform* found = Section(part)) found->gameObject().SetActive(false);
    // A click must not start the purchase again, even if the button can still be reached.
    if (engine::Button* button = noAdsButton.get()) button->onClick.RemoveAllListeners();
}

// Removes the bundle wherever it is offered: its section in the shop, the HUD's button and the
// HUD's pop-up. Owners of just one half come here too, so this does not mean that the bundle
// itself was bought.
void ShopPanel::BoughtNoadsAndOfflineDirectorUIUpdata() {
    if (engine::Transform* found = Section("NoAdsAndOfflineDirector"))
        found->gameObject().SetActive(false);
    if (PlayUI* hud = Hud()) {
        if (engine::Button* bundle = hud->managerBundle.get())
            bundle->gameObject().SetActive(false);
        if (engine::Transform* popUp = hud->transform().Find("Manager_Bundle"))
            popUp->gameObject().SetActive(false);
    }
}

void ShopPanel::BoughtNewGiftBagUIUpdata() {
    if (engine::Transform* found = Section("GiftBag")) found->gameObject().SetActive(false);
}

// Also hides the new gift bag, on the HUD and in the shop; the name covers just half of what it
// does.
void ShopPanel::HideTickets() {
    if (PlayUI* hud = Hud()) {
        hud->HideExperienceTicketsButton();
        hud->SetNewGiftBagButton(false);
    }
    BoughtNewGiftBagUIUpdata();
}

namespace {

// Shows a manager row as hired: its buy buttons hidden, its hired state shown.
void ShowHiredRow(engine::Transform* row) {
    engine::Transform* state = row ? row->Find("BG/BuyState") : nullptr;
    // The first two children are the buy buttons and the third is the hired state. A row with
    // fewer is left as it is, so that it does not lose its buttons without showing the hired
    // state.
    if (!state || state->childCount() < 3) return;
    state->GetChild(0)->gameObject().SetActive(false);
    state->GetChild(1)->gameObject().SetActive(false);
    state->GetChild(2)->gameObject().SetActive(true);
}

void ShowHired(engine::Transform* rows, int index) {
    // IndexOf gives -1 for an unknown id, and the scene may hold fewer rows than the data; both
    // leave the screen alone.
    if (rows && index >= 0 && index < rows->childCount()) ShowHiredRow(rows->GetChild(index));
}

}  // namespace

void ShopPanel::BoughtOfflineDirectorUIUpdata(const std::string& productId) {
    const int k = IndexOf(Data().offlineDirector, OfflineRowId(productId));
    // Two layouts exist. The common list finds its rows by name, counted from 1, so index 0 is
    // Offline_Manager_1. The separate list finds them by child position, so its rows must stand in
    // the order of the data.
    if (IsMonetizatioin()) {
        if (k >= 0)
            ShowHiredRow(Section("AllManager/AllManager/Offline_Manager_" + std::to_string(k + 1)));
        return;
    }
    ShowHired(Section("OfflineManager/OfflineManager"), k);
}

void ShopPanel::BoughtIncomeDirectorUIUpdata(const std::string& productId) {
    const int k = IndexOf(Data().salesDirector, productId);
    // Same two layouts as for the offline managers: index 2 is Income_Manager_3 in the common list
    // and the third child in the separate one.
    if (IsMonetizatioin()) {
        if (k >= 0)
            ShowHiredRow(Section("AllManager/AllManager/Income_Manager_" + std::to_string(k + 1)));
        return;
    }
    ShowHired(Section("IncomeManger/IncomeManager"), k);
}

void ShopPanel::BoughtSpecialDirectorUIUpdata() {
    // The button may not be there, and then there is no state to show; the ownership mark does not
    // depend on it.
    engine::Button* button = specialDirectorButton.get();
    if (!button) return;
    if (engine::Transform* text = button->transform().Find("Text"))
        text->gameObject().SetActive(false);
    if (engine::Transform* hired = button->transform().Find("HiredText"))
        hired->gameObject().SetActive(true);
    // The button stays visible with its hired text, so its listeners must go, or a click would
    // start another purchase.
    button->onClick.RemoveAllListeners();
}
