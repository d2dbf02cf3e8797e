#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/shop_records.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/process_static.hpp"
#include "framework/singleton_mono.hpp"
#include "game/panel_haviour_handler.hpp"
#include "game/shop_opener.hpp"
#include "game/t3_director_data.hpp"

class PlayUI;

// A product row of a section: its buy button and its texts.
struct ProductButton {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> costText;
};
struct DiamondsButton : ProductButton {
    const DiamondsData* diamondsData = nullptr;
    engine::Ref<engine::GameObject> firstTimeImage;
    engine::Ref<engine::GameObject> firstTimeText;
};
struct TicketsButton : ProductButton {
    const TicketsData* ticketsData = nullptr;
};
// A product watched for a rewarded ad, a few times a day with a cool-down between views.
struct ShopAdButton : DiamondsButton {
    engine::Ref<engine::Text> countText;  // "[" + views left + "/" + views per day + "]"
    engine::Ref<engine::Text> timeText;   // the cool-down clock
    engine::Ref<engine::GameObject> costText0, costText1, adImage, adVolume, freeText;
    float adCd = 0;      // seconds of cool-down left; 0 or less is ready
    int adCount = 0;     // views left today; for an ad-diamond row, the ads watched towards it
    int adMaxCount = 0;  // an ad-diamond row's ads needed
};

// The shop: one scrolling panel of product sections with a row of tabs, opened on a section by
// every other part of the game, and the grants of the products bought in it. A scene singleton
// that may be absent; its static members work without it. The panel is the object's first
// child; the wait panel "TipsBg" and the debug confirmation "BuyPanel" are beside it.
class ShopPanel : public SingletonMono<ShopPanel, PanelHaviourHandler>, public ShopOpener {
  public:
    // The sections scrolled to, under "ShopBg/ProductPanel".
    static constexpr const char* kContent = "ShopBg/ProductPanel";
    static constexpr float kFirstTimePosOffset = 25;
    // The longest store order number the shop keeps.
    static constexpr std::size_t kMaxOrderSnLength = 128;

    static void RegisterType();
    template <class V>
    static void Methods(V& m) {
        m("HidePanel", &ShopPanel::HidePanel);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- the catalogue ----
    static const ShopData& GetShopData();
    const ShopData& Data() const { return GetShopData(); }
    static bool IsMonetizatioin();

    // ---- opening and closing ----
    void ShowShopPanel(ShopProductType type, bool forceOpen) override;
    void ShowPanel() override;  // the panel queue's turn: runs the latest opening
    void ShowPanel(bool forceOpen);
    void HidePanel() override;
    void HideShopPanel();
    // The section an opening on `type` scrolls to, as the bought states stand.
    static std::string SectionOf(ShopProductType type);
    // The content's anchored y that shows `section` below the top: its y in the content less
    // 100 more, and 0 for a section near the top.
    static float ScrollTarget(float sectionAnchoredY);
    engine::GameObject* PanelRoot() const override { return panel.get(); }

    // ---- prices and texts ----
    bool IsSetUp() const override { return init; }
    void ChargeCost() override;
    void ReloadLanguage();
    void SetTicktsText(int count);
    void SetProductPanelHeight();
    // The offline and income summaries of the manager sections; the income bonus of the owned
    // income managers in whole percent.
    void UpdataOfflineRewardText();
    int UpdataIncomeRewardText();

    // ---- purchases and grants ----
    // Starts a store purchase of a catalogue row; the store's confirmation grants it.
    void PurchaseProduct(const std::string& productName, const std::string& productId) override;
    void PurchaseProductExperienceTickets();
    void PurchaseProductNoadsAndOfflineDirector();
    void PurchaseProductResourcePack();
    void PurchaseProductHalloweenPack();
    void PurchaseProductValentinePack();
    void PurchaseProductEasterPack();
    void PurchaseProductNewbiePack(int i);
    OrderGrant RewardOrder(const std::string& productId, const std::string& orderSn) override;
    // Grants a bought product; false, with an error line and no success event, for an id no
    // list of the catalogue holds.
    bool RewardPurchase(const std::string& productId);
    std::string GetProductTypeName(const std::string& productId) const override;
    // The game controller holds at least one ad ticket.
    bool HaveTickes() const;
    // Called after every paid rewarded ad: in the market variant without purchases it counts
    // the ad and grants the managers whose count it reaches.
    void PlayAdAfterUpdate();
    const std::vector<T3DirectorData>* T3DirectorDatas() const override;

    // ---- ownership ----
    static bool IsNoAds();
    static bool IsBoughtDirector(const std::string& productId);
    static bool IsBoughtNewbiePack(const std::string& productId);
    static bool IsOneBoughtNewbiePack();
    static bool IsBoughtNewGiftBag();
    static bool IsBoughtSpectalDirector();
    static bool IsBoughtNoadsAndOfflineDirector();
    static bool IsBoughtResourcePack();
    static bool IsBoughtHalloweenPack();
    static bool IsBoughtValentinePack();
    static bool IsBoughtEasterPack();
    static bool IsBoughtNoadsOrOfflineDirector();
    // The first purchase of a diamond pack pays double.
    static bool IsFirstDiamondsBuy(const std::string& productId);

    // ---- bought states on screen ----
    void BoughtNoAdsUIUpdata();
    void BoughtNoadsAndOfflineDirectorUIUpdata();
    void BoughtNewGiftBagUIUpdata();
    void BoughtOfflineDirectorUIUpdata(const std::string& productId);
    void BoughtIncomeDirectorUIUpdata(const std::string& productId);
    void BoughtSpecialDirectorUIUpdata();
    void HideTickets();

    static void ShopDailyRefresh() { refreshShop = true; }

    // ---- ad products and diamond exchanges ----
    void AdChestButtonOnClick();
    void AdDiamondsButtonOnclick();
    // The one-second step: applies a pending daily reset of the ad products.
    void ShopButtonUpData();
    // Restores the ad products' cool-downs from the stored times of their last views.
    void UpDateProductTime();
    void UpdateAdButtonTime(ShopAdButton& button, const ShopAdRewardData& data, const char* key);
    // The per-frame cool-down display of one ad button.
    void AdButtonRecordTime(ShopAdButton& button, bool chest);
    // Opens the diamond offer of a chest row; false for an id no chest row holds.
    bool RewardChest(const std::string& productId);
    void ShowTimeMachinePanel(const TimeMachineData& row, const std::string& icon);
    void HideTimeMachinePanel();
    void ShowBuyCoinPanel(const ProductBaseData& row, const std::string& icon);
    // The developers' fake shop: the "BuyPanel" beside the panel asks to buy the product, and its
    // buy button grants it without a charge.
    void ShowBuyPanel(const std::string& productName, const std::string& productId);
    void HideBuyCoinPanel();
    // Pays a coin row; false for an id no coin row holds.
    bool RewardCoin(const std::string& productId, engine::Button* from);
    // The click of ad-diamond row i: each watched ad counts towards the row, which pays its
    // diamonds when the count is reached and starts again.
    void AdsDiamondsButtonOnclick(std::size_t i);

    ShopAdButton adChestButton, adDiamondsButton;
    bool redDotStatus = false, redDotDiamondStatus = false, redDotChestStatus = false;

    engine::Ref<engine::GameObject> panel;  // shown under the HUD, returned here on a scene change
    bool init = false;                      // the sections are built
    bool isForceOpen = false;               // the last opening was a forced pop-up
    bool abtest_double = false;             // first-buy doubling of diamonds is off
    std::vector<DiamondsButton> diamondsButtons;
    std::vector<TicketsButton> ticketsButtons;
    std::vector<ShopAdButton> adsDiamondsButtons;  // the ad-diamond rows, in catalogue order
    std::vector<T3DirectorData> t3DirectorDatas;   // the ad-unlocked managers, fewest ads first
    std::vector<engine::Ref<engine::Button>> offlineDirectorButton;
    std::vector<engine::Ref<engine::Button>> incomeButton;
    engine::Ref<engine::Button> giftBagButton;
    engine::Ref<engine::Button> noAdsButton;
    engine::Ref<engine::Button> bundleButton;
    engine::Ref<engine::Button> specialDirectorButton;
    engine::Ref<engine::Text> ticketsCountText;
    std::vector<std::pair<engine::Ref<engine::Text>, std::string>> PostOrMustText;  // text, key

    static inline ProcessStatic<bool> refreshShop = false;
    // Order numbers granted in this run whose grant could not be committed to the save.
    static inline ProcessStatic<std::set<std::string>> unstoredOrders;

  private:
    void Init();
    engine::Transform* Part(std::string_view path) const;     // under the panel
    engine::Transform* Section(std::string_view path) const;  // under the scroll content
    void WireTabs();
    void BuildChests();
    void BuildDiamonds();
    void BuildTickets();
    void BuildExchangeRows(const char* section, std::size_t count);
    void BuildGiftBag();
    void BuildNoAds();
    void BuildManagers();
    void BuildBundle();
    void BuildSpecialDirector();
    void BuildAllManagers();
    void BuildAdsDiamonds();
    void WriteAdsDiamondsCount(ShopAdButton& button);
    void ReloadAllManagersLanguage();
    // Refreshes the HUD's button of the ad-unlocked managers.
    void UpdateT3Button();
    // The row text of a manager's reward in its kind's template and colour.
    static std::string ManagerRewardText(const ManagerProductData& product, bool income);
    // A manager row's name, description and hired caption.
    static void ManagerRowTexts(engine::Transform& row, const ManagerProductData& product);
    void BuildAdChest(engine::Transform& row);
    void BuildAdDiamonds(engine::Transform& row);
    void BindAdButton(ShopAdButton& button, engine::Transform& row, const ShopAdRewardData& data,
                      void (ShopPanel::*click)());
    void WriteAdCount(ShopAdButton& button, const ShopAdRewardData& data);
    void RegisterAdBadges();
    void BindExchangeRow(engine::Button& button, bool money, std::size_t k, std::string icon);
    void ShowLabel(engine::Transform& buyButton, const ProductBaseData& row);
    void RefreshBoughtStates();
    void RewardDiamonds(const DiamondsData& pack);
    void GrantOfflineDirector(const std::string& productId);
    void GrantIncomeDirector(const std::string& productId);
    // The purchase button of a catalogue row: starts its purchase on a click.
    void BindPurchase(engine::Button* button, const ProductBaseData& row);
    engine::Routine ScrollTo(ShopProductType type);
    PlayUI* Hud() const;

    std::function<void()> actionShowPanel;
    bool heightPending_ = false;
    bool t3Built_ = false;  // the ad-unlocked managers' list is made
};
