#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "data/shop_records.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "framework/process_static.hpp"
#include "framework/singleton_mono.hpp"

// The sections the shop can be opened on.
enum class ShopProductType { Diamonds = 1, ManagerBundle = 9 };

// The shop, a scene singleton that may be absent; its static members work without it. So far
// only what the rewarded-ad wrapper uses: the ownership checks, the ticket check, the per-ad
// step (which only counts here) and the opening of a section (which only records here); the
// request for the daily reset of its ad products, which its next one-second step carries out; and
// the catalogue as shipped (without its A/B lists and price records) with the manager ownership;
// and its panel object.
class ShopPanel : public SingletonMono<ShopPanel> {
  public:
    // The no-ads product is owned (the preference "product_no_ads" is 1).
    static bool IsNoAds();
    // The market variant without purchases runs (the A/B value "monetizatioin" is 1).
    static bool IsMonetizatioin();
    // The no-ads product, the offline manager or their bundle is owned.
    static bool IsBoughtNoadsOrOfflineDirector();
    // The preference "product_" + productId is 1; for the 8 h offline manager also the one of
    // the id the offline managers once shared.
    static bool IsBoughtDirector(std::string_view productId);

    // The catalogue "GameData/ShopData", read on first use and kept for the process; empty, with
    // a log line, when it cannot be read.
    static const ShopData& GetShopData();
    static inline std::unique_ptr<ShopJsonData> shopJsonData;

    // The game controller holds at least one ad ticket.
    bool HaveTickes() const;
    // Called after every paid rewarded ad.
    void PlayAdAfterUpdate();
    void ShowShopPanel(ShopProductType type, bool forceOpen);

    engine::Ref<engine::GameObject> panel;  // shown under the HUD, returned here on a scene change

    // ---- what the stand-in records ----
    int paidAdsCounted = 0;
    std::vector<std::pair<ShopProductType, bool>> openedSections;  // type, forceOpen

    static inline ProcessStatic<bool> refreshShop = false;

    static void ShopDailyRefresh() { refreshShop = true; }
};
