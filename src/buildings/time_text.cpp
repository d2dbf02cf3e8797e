/*
 * Writes the time left and the price of skipping it onto a timer board. SetTextMaxTime has to run
 * first, as the price depends on timeMax.
 */
#include "buildings/time_text.hpp"

#include <cmath>

#include "framework/log.hpp"
#include "game/time_manager.hpp"

void TimeText::SetTimeText(engine::GameObject& board, float seconds, bool isFive) {
    TimeText* values = board.GetComponent<TimeText>();
    if (!values) {
        Log::Error("TimeText: '" + board.name() + "' is no timer board");
        return;
    }
    values->text = seconds < 0 ? "00:00" : TimeManager::GetTimeWithHours(seconds);
    values->price = PriceOfTimeLeft(seconds, values->timeMax, values->cost, isFive);
    // Called last, so the callback finds text and price already updated.
    if (values->shown) values->shown(seconds);
}

// The share is rounded up to tenths: 95 s of 300 gives 4, so a full price of 32 costs 13, or 15
// with isFive.
int TimeText::PriceOfTimeLeft(float seconds, float timeMax, int fullPrice, bool isFive) {
    const float share = timeMax > 0 ? std::ceil(10 * seconds / timeMax) : 0;
    int price = static_cast<int>(std::ceil(share * 0.1f * static_cast<float>(fullPrice)));
    if (isFive && price > 0) price = (price + 4) / 5 * 5;
    return price;
}

void TimeText::SetTextMaxTime(engine::GameObject& board, float maxTime) {
    if (TimeText* values = board.GetComponent<TimeText>())
        values->timeMax = maxTime;
    else
        Log::Error("TimeText: '" + board.name() + "' is no timer board");
}
