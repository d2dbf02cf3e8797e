#pragma once

#include <memory>
#include <string_view>

#include "data/shop_records.hpp"

// What the player owns of the shop and the shop's catalogue: read from the stored purchases and
// the shipped data, so code of any folder may ask without the shop panel.
class ShopState {
  public:
    // A stored bought flag is set: it holds exactly 1. The saved game is outside input: a value
    // that is no number, or any other number, owns nothing.
    static bool IsOwned(std::string_view key);
    // Sets a bought flag.
    static void SetOwned(std::string_view key);

    // The no-ads product is owned (the preference "product_no_ads" is 1).
    static bool IsNoAds();
    // The market variant without purchases runs (the A/B value "monetizatioin" is 1).
    static bool IsMonetizatioin();
    // The no-ads product, the bundle's offline manager or the bundle itself is owned.
    static bool IsBoughtNoadsOrOfflineDirector();
    // The preference "product_" + productId is 1; for the 8 h offline manager also the one of
    // the id the offline managers once shared.
    static bool IsBoughtDirector(std::string_view productId);

    // The catalogue "GameData/ShopData" with the lists that the A/B values swap for those of
    // their variant folders, read on first use and kept for the process; empty, with a log line,
    // when it cannot be read.
    static const ShopData& GetShopData();
    static inline std::unique_ptr<ShopJsonData> shopJsonData;
};
