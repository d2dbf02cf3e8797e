#pragma once

#include <utility>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "framework/process_static.hpp"
#include "framework/singleton_mono.hpp"
#include "game/shop_opener.hpp"

// The shop, a scene singleton that may be absent; its static members work without it. So far
// only what the rewarded-ad wrapper uses: the ticket check, the per-ad step (which only counts
// here) and the opening of a section (which only records here); the request for the daily reset
// of its ad products, which its next one-second step carries out; and its panel object.
class ShopPanel : public SingletonMono<ShopPanel>, public ShopOpener {
  public:
    // The game controller holds at least one ad ticket.
    bool HaveTickes() const;
    // Called after every paid rewarded ad.
    void PlayAdAfterUpdate();
    void ShowShopPanel(ShopProductType type, bool forceOpen) override;
    engine::GameObject* PanelRoot() const override { return panel.get(); }

    engine::Ref<engine::GameObject> panel;  // shown under the HUD, returned here on a scene change

    // ---- what the stand-in records ----
    int paidAdsCounted = 0;
    std::vector<std::pair<ShopProductType, bool>> openedSections;  // type, forceOpen

    static inline ProcessStatic<bool> refreshShop = false;

    static void ShopDailyRefresh() { refreshShop = true; }
};
