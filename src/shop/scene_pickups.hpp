#pragma once

#include <optional>

#include "engine/component.hpp"
#include "game/items_base.hpp"

// The amounts the scene pickups offer, at the star level of the live world; none (logged) where
// the configuration lacks them.
namespace pickup_amount {
std::optional<int> Coins();
std::optional<int> Diamonds();
// The whole part of min(KMoney_Max, (KMoney_C + KMoney_B × star + KMoney_A × progress points)
// × the money ratio).
std::optional<int> Money();
}  // namespace pickup_amount

// A bag of coins: a tap offers the star level's coin sum in the HUD's coin pop-up.
class BagOfCoins : public engine::Cloneable<BagOfCoins, ItemsBase> {
  public:
    int rewardDiamonds = 0;  // neither is read
    float delayTime = 30;

    static void RegisterType();
    // Its removal joins the callback that runs once its reward is paid.
    void Start() override;
    void OnClick() override;

    template <class V>
    void Fields(V& v) {
        v("rewardDiamonds", rewardDiamonds);
        v("delayTime", delayTime);
    }
};

// A bag of gems: a tap offers the star level's diamond sum in the HUD's diamond pop-up.
class BagOfGemstones : public engine::Cloneable<BagOfGemstones, ItemsBase> {
  public:
    int rewardDiamonds = 0;  // neither is read
    float delayTime = 30;

    static void RegisterType();
    void Start() override;
    void OnClick() override;

    template <class V>
    void Fields(V& v) {
        v("rewardDiamonds", rewardDiamonds);
        v("delayTime", delayTime);
    }
};

// A pile of money: a tap offers a money sum that grows with the star level and the progress.
class PileOfMoney : public engine::Cloneable<PileOfMoney, ItemsBase> {
  public:
    static void RegisterType();
    void Start() override;
    void OnClick() override;
};
