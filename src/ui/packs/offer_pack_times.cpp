/*
 * Works out when yearly offers open and close, and takes store price texts apart. SeasonWindow
 * tries the occurrences of neighbouring years in order, using InYear to turn days into time
 * stamps. The price helpers extract the sign, parse the number and compute the price before a
 * discount.
 */
#include "ui/packs/offer_pack_times.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "framework/math_util_lite.hpp"

namespace offer_packs {

namespace {

// Month and day are compared as one number. 29 October to 2 November is 1029 to 1102 and stays
// within the year; 28 December to 3 January is 1228 to 103, so it ends in the next.
Window InYear(const SeasonDays& days, int year) {
    const int endYear =
        days.endMonth * 100 + days.endDay < days.startMonth * 100 + days.startDay ? year + 1 : year;
    return {MathUtilLite::GetTimeStamp(engine::LocalDateTime{year, days.startMonth, days.startDay}),
            MathUtilLite::GetTimeStamp(
                engine::LocalDateTime{endYear, days.endMonth, days.endDay, 23, 59, 59})};
}

}  // namespace

Window SeasonWindow(const SeasonDays& days, const engine::LocalDateTime& today, std::int64_t now) {
    // A window that runs over the new year may have opened in the year before.
    const Window before = InYear(days, today.year - 1);
    if (before.Contains(now)) return before;
    const Window current = InYear(days, today.year);
    // Once this year's end has passed, the next year's window is returned: on 5 November,
    // Halloween gives next October's.
    return now <= current.end ? current : InYear(days, today.year + 1);
}

std::string GetSymbol(std::string_view price) {
    std::string symbol;
    for (std::size_t i = 0; i < price.size(); ++i) {
        const char c = price[i];
        if ((c >= '0' && c <= '9') || c == '.' || c == ',' || c == ' ' || c == '\'') continue;
        // The no-break spaces (U+00A0, U+202F) some locales group digits or part the sign with.
        if (price.substr(i, 2) == "\xC2\xA0") {
            // Skips the second byte of the character; the loop's own step skips the first.
            ++i;
            continue;
        }
        if (price.substr(i, 3) == "\xE2\x80\xAF") {
            i += 2;
            continue;
        }
        symbol += c;
    }
    return symbol;
}

long long Undiscounted(double price, double offNumber) {
    const double full = offNumber > 0 ? std::floor(price / offNumber * 100) : price;
    // These checks must precede the cast, since converting a double outside the range of long long
    // is undefined.
    if (!std::isfinite(full) || full < 0) return 0;
    if (full >= static_cast<double>(std::numeric_limits<long long>::max())) return 0;
    return static_cast<long long>(full);
}

bool ParsePrice(std::string_view text, double& value) {
    double parsed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Trailing text such as "4.99 USD" fails, and so does "inf", which from_chars itself accepts.
    // On failure the caller's value is left untouched.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

}  // namespace offer_packs
