/*
 * Formats a count of seconds as clock text by integer division.
 */
#include "ui/battle_pass/battle_pass_time.hpp"

namespace {

std::string TwoDigits(int value) {
    return (value <= 9 ? "0" : "") + std::to_string(value);
}

}  // namespace

// 3725 seconds give 1 hour, 62 - 60 = 2 minutes and 5 seconds: "01:02:05".
std::string BattlePassTimeText(int seconds) {
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 - hours * 60;
    const int rest = seconds % 60;
    // 35999 is 9:59:59, the last value with a one-digit hour.
    const std::string h = (seconds <= 35999 ? "0" : "") + std::to_string(hours);
    return h + ":" + TwoDigits(minutes) + ":" + TwoDigits(rest);
}
