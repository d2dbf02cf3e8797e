#pragma once

#include <memory>
#include <string_view>

#include "data/shop_records.hpp"

// What the player owns of the shop and the shop's catalogue: read from the stored purchases and
// the shipped data, so code of any folder may ask without the shop panel.
class ShopState {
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
};
