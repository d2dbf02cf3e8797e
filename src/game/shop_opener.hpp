#pragma once

#include <string>
#include <vector>

#include "game/t3_director_data.hpp"

namespace engine {
class GameObject;
}

// The sections the shop can be opened on.
enum class ShopProductType {
    Chest = 0,
    Diamonds = 1,
    Tickets = 2,
    GiftBag = 3,
    Money = 4,
    NoAds = 5,
    Coin = 6,
    NewGiftBag = 7,
    OfflineDirector = 8,
    ManagerBundle = 9,
    T3AllManager = 10
};

// What became of a store order handed to the shop.
enum class OrderGrant {
    Granted,         // granted now and stored: finish the order
    AlreadyGranted,  // granted before (a redelivery or a restore): finish it, grant nothing
    Refused          // no such product, or the grant could not be stored: keep the order open
};

// The shop panel as code below the shop asks for it: the shop implements it, and the world
// scene's controller sets how the live one is found.
class ShopOpener {
  public:
    virtual ~ShopOpener() = default;

    virtual void ShowShopPanel(ShopProductType type, bool forceOpen) = 0;
    // The root of the shop's panel, which other panels are drawn in order with; null without one.
    virtual engine::GameObject* PanelRoot() const = 0;

    // Grants the product of a confirmed store order once per order number; an id the catalogue
    // does not hold grants nothing.
    virtual OrderGrant RewardOrder(const std::string& productId, const std::string& orderSn) = 0;
    // The item type of a product's business event.
    virtual std::string GetProductTypeName(const std::string& productId) const = 0;
    // Whether the shop has run its set-up, so that its price labels exist.
    virtual bool IsSetUp() const = 0;
    // Rewrites the price labels from the catalogue's price records.
    virtual void ChargeCost() = 0;
    // Starts a store purchase of a catalogue row; the store's confirmation grants it.
    virtual void PurchaseProduct(const std::string& productName, const std::string& productId) = 0;
    // The managers unlocked by watched ads in the market variant without purchases, fewest ads
    // first; null until the shop has built its manager rows.
    virtual const std::vector<T3DirectorData>* T3DirectorDatas() const = 0;

    // The shop of the loaded scenes; null where there is none.
    static ShopOpener* Current() { return locator_ ? locator_() : nullptr; }
    // Set by the controller's own code: how the live shop is found.
    static void SetLocator(ShopOpener* (*locator)()) { locator_ = locator; }

  private:
    static inline ShopOpener* (*locator_)() = nullptr;
};
