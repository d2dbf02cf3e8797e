#pragma once

namespace engine {
class GameObject;
}

// The sections the shop can be opened on.
enum class ShopProductType {
    Chest = 0,
    Diamonds = 1,
    Tickets = 2,
    Money = 4,
    Coin = 6,
    NewGiftBag = 7,
    ManagerBundle = 9
};

// The shop panel as code below the shop asks for it: the shop implements it, and the world
// scene's controller sets how the live one is found.
class ShopOpener {
  public:
    virtual ~ShopOpener() = default;

    virtual void ShowShopPanel(ShopProductType type, bool forceOpen) = 0;
    // The root of the shop's panel, which other panels are drawn in order with; null without one.
    virtual engine::GameObject* PanelRoot() const = 0;

    // The shop of the loaded scenes; null where there is none.
    static ShopOpener* Current() { return locator_ ? locator_() : nullptr; }
    // Set by the controller's own code: how the live shop is found.
    static void SetLocator(ShopOpener* (*locator)()) { locator_ = locator; }

  private:
    static inline ShopOpener* (*locator_)() = nullptr;
};
