#include "shop/shop_panel.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "game/shop_state.hpp"
#include "game/world.hpp"

bool ShopPanel::HaveTickes() const {
    World* world = World::Current();
    return world && world->wallet().HaveTickts();
}

void ShopPanel::PlayAdAfterUpdate() {
    ++paidAdsCounted;
}

void ShopPanel::ShowShopPanel(ShopProductType type, bool forceOpen) {
    openedSections.emplace_back(type, forceOpen);
}

void ShopPanel::RewardPurchase(const std::string& productId) {
    grantedProducts.push_back(productId);
}

std::string ShopPanel::GetProductTypeName(const std::string& productId) const {
    const ShopData& shop = ShopState::GetShopData();
    const auto holds = [&productId](const auto& packs) {
        return std::any_of(packs.begin(), packs.end(),
                           [&productId](const auto& p) { return p.productId == productId; });
    };
    if (holds(shop.diamondsDatas)) return "diamonds";
    if (holds(shop.ticketsDatas)) return "tickets";
    return productId;
}
