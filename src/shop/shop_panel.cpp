#include "shop/shop_panel.hpp"

#include "engine/engine.hpp"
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
