#pragma once

#include "engine/component.hpp"

// The shop panel. So far only the request for the daily reset of its ad products, which its next
// one-second step carries out.
class ShopPanel : public engine::Cloneable<ShopPanel> {
  public:
    static inline bool refreshShop = false;

    static void ShopDailyRefresh() { refreshShop = true; }
};
