#pragma once

#include <functional>
#include <string>

#include "buildings/building_type.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"

// A timer board of the world-space canvas: the countdown of a venue's service with the diamond
// price that ends it at once: the values it was made with, its shown time and price, and the
// action that ends the countdown. The venues count the board down; the canvas shows it and takes
// the payment.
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
    // Set by the canvas that shows the board: redraws it for the seconds left just written.
    std::function<void(float seconds)> shown;

    // Runs the action: the board was paid or its ad watched.
    void Complete() const {
        if (action) action();
    }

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
};
