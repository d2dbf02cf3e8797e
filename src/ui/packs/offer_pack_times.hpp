#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/clock.hpp"

// The calendar and price arithmetic of the HUD's offer packs. Times are local seconds from
// 1970-01-01, as the game's time stamps count them.
namespace offer_packs {

// A window of days that recurs every year: from the first second of its first day to the last
// second of its last day.
struct SeasonDays {
    int startMonth, startDay, endMonth, endDay;
};

inline constexpr SeasonDays kHalloween{10, 29, 11, 2};
inline constexpr SeasonDays kValentine{2, 12, 2, 16};
inline constexpr SeasonDays kEaster{3, 29, 4, 2};

struct Window {
    std::int64_t start = 0, end = 0;
    bool Contains(std::int64_t now) const { return start <= now && now <= end; }
};

// The year's occurrence of `days` that holds `now`, or else the next one to open; `today` is the
// local date of `now`.
Window SeasonWindow(const SeasonDays& days, const engine::LocalDateTime& today, std::int64_t now);

// The new-player offer lasts this long from its first showing.
inline constexpr int kNewbieMaxTime = 259200;

// The currency symbol of a store price text: the price with its digits, separators and spaces
// taken out ("$4.99" gives "$", "4,99 €" gives "€").
std::string GetSymbol(std::string_view price);

// The price before the discount of `offNumber` per cent of it is paid: floor(price / off × 100);
// the price itself for a discount number that is not above 0.
long long Undiscounted(double price, double offNumber);

// A price number as the store writes it ("4.99"), when it is one.
bool ParsePrice(std::string_view text, double& value);

}  // namespace offer_packs
