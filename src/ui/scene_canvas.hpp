#pragma once

#include <functional>
#include <memory>
#include <string>

#include "actors/actor_enums.hpp"
#include "buildings/building_type.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "framework/game_object_pool.hpp"
#include "ui/capacity_text.hpp"

// A timer board of the world-space canvas: the countdown of a venue's service with the diamond
// price that ends it at once. So far only the values it was made with, its shown time and price,
// and the action that ends the countdown.
class TimeText : public engine::Cloneable<TimeText> {
  public:
    int cost = 0;       // the full price
    float timeMax = 0;  // the full time
    int price = 0;      // the price of the time left
    std::string text;   // the time left as shown
    std::function<void()> action;
    BuildType buildType = BuildType::ParkingLot;
    std::string placement, channel;
    bool isCanPlayAd = false, isUnlock = false;

    // Runs the action: the board was paid or its ad watched.
    void Complete() const {
        if (action) action();
    }
};

// The ad-skip cool-down shared by the timer boards of one group: once a board of the group asks
// for an ad, the group's ads stay blocked for `cdTime` seconds of game time.
struct CDTime {
    float cdTime = 0;
    double blockedUntil = 0;  // game time
};

// The world-space canvas of a world scene. So far only the rising money texts of payments, the
// bare objects of the actors' bubbles, the timer boards with their diamond or ad skip and the
// capacity labels.
class SceneCanvas : public engine::Component {
  public:
    CDTime cemeteryCdTime, loungeCdTime;  // lengths from the configuration's cool-down data
    engine::Ref<engine::GameObject> moneyTextObj;  // template of a rising money text
    engine::Ref<CapacityText> capacityText;
    std::unique_ptr<GameObjectPool> moneyTextObjPool;

    template <class V>
    void Fields(V& v) {
        v("moneyTextObj", moneyTextObj);
        v("capacityText", capacityText);
    }

    void Awake() override;
    // A money text from the pool at `pos` reading "+" + money, back in the pool after 1.6 s.
    void ShowMoneyText(engine::Vector3 pos, int money);
    // A new bubble object on the canvas at `pos`; it has no picture yet.
    engine::GameObject& CreateEmojiFrame(engine::Vector3 pos, EmojiType type);
    // A new hidden timer board at `position` with a full price and a full time; completing it
    // runs `action`.
    engine::GameObject& CreateTimeText(engine::Vector3 position, int cost, float timeMax,
                                       std::function<void()> action, BuildType buildType,
                                       std::string placement, std::string channel, bool isCanPlayAd,
                                       bool isUnlock);
    // Shows `seconds` left as "HH:MM:SS" ("00:00" below 0) and prices the board at
    // ceil(ceil(10 × seconds / full time) × 0.1 × full price), rounded up to a multiple of 5
    // with `isFive`. A board without a TimeText is logged and left alone.
    static void SetTimeText(engine::GameObject& board, float seconds, bool isFive);
    // The price of `seconds` left of `timeMax` at `fullPrice`: the full price in tenths of the time
    // left, each tenth rounded up, then (with `isFive`, for a positive price) up to a multiple of
    // 5, in single precision; 0 without a full time. The timer boards and the area widgets price
    // by it.
    static int PriceOfTimeLeft(float seconds, float timeMax, int fullPrice, bool isFive);
    // The full time the board's price is a share of.
    static void SetTextMaxTime(engine::GameObject& board, float maxTime);
    // The board's button: with diamonds for the current price, spends them on the board's channel
    // and runs its action; with too few, asks for a rewarded ad whose reward runs the action,
    // unless the board allows no ad or its group's ads are cooling down. False when neither
    // happened.
    bool PayTimeText(engine::GameObject& board);

    static void RegisterType();

  private:
    // The cool-down group of a board's venue kind; nothing for the kinds without a cool-down.
    CDTime* CoolDownGroup(BuildType buildType);
    engine::Routine ReturnAfter(engine::Ref<engine::GameObject> text, float seconds);
};
