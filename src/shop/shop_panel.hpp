#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "framework/process_static.hpp"
#include "framework/singleton_mono.hpp"
#include "game/shop_opener.hpp"

// The shop, a scene singleton that may be absent; its static members work without it. So far
// only what the rewarded-ad wrapper and the SDK facade use: the ticket check, the per-ad step
// (which only counts here), the opening of a section and the grant of a bought product (which
// only record here), the item type of a product's sale, the rewrite of the price labels (which
// only counts here); the request for the daily reset of its ad products, which its next
// one-second step carries out; and its panel object.
class ShopPanel : public SingletonMono<ShopPanel>, public ShopOpener {
  public:
    // The game controller holds at least one ad ticket.
    bool HaveTickes() const;
    // Called after every paid rewarded ad.
    void PlayAdAfterUpdate();
    void ShowShopPanel(ShopProductType type, bool forceOpen) override;
    engine::GameObject* PanelRoot() const override { return panel.get(); }
    void RewardPurchase(const std::string& productId) override;
    // "diamonds" for a diamond pack, "tickets" for a ticket pack, else the id itself.
    std::string GetProductTypeName(const std::string& productId) const override;
    bool IsSetUp() const override { return init; }
    void ChargeCost() override { ++priceLabelRewrites; }

    bool init = false;  // the shop has run its set-up

    engine::Ref<engine::GameObject> panel;  // shown under the HUD, returned here on a scene change

    // ---- what the stand-in records ----
    int paidAdsCounted = 0;
    std::vector<std::pair<ShopProductType, bool>> openedSections;  // type, forceOpen
    std::vector<std::string> grantedProducts;
    int priceLabelRewrites = 0;

    static inline ProcessStatic<bool> refreshShop = false;

    static void ShopDailyRefresh() { refreshShop = true; }
};
