/*
 * Forwards to the static RegisterType of each of the three pickup types.
 */
#include "shop/shop_types.hpp"

#include "shop/scene_pickups.hpp"

void RegisterShopTypes() {
    BagOfCoins::RegisterType();
    BagOfGemstones::RegisterType();
    PileOfMoney::RegisterType();
}
