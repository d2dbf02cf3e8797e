#include "framework/number_format.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::int64_t PowerOfTen(int exponent) {
    std::int64_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

}  // namespace

std::string FormatDecimals(float value, int decimals) {
    if (decimals < 0) decimals = 0;
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(static_cast<double>(value));
    // Seven significant digits: magnitude = mantissa * 10^(exponent - 6).
    std::int64_t mantissa = 0;
    int exponent = 0;
    if (magnitude > 0 && std::isfinite(magnitude)) {
        // "d.dddddde+XX": the seven digits before the 'e', the exponent after it.
        char scientific[32];
        std::snprintf(scientific, sizeof scientific, "%.6e", magnitude);
        const char* e = std::strchr(scientific, 'e');
        for (const char* c = scientific; c != e; ++c)
            if (*c >= '0' && *c <= '9') mantissa = mantissa * 10 + (*c - '0');
        exponent = std::atoi(e + 1);
    }
    // The digits of round(magnitude * 10^decimals), half away from zero, on the seven digits;
    // built as text so that no size of value or count of decimals overflows.
    const int shift = exponent - 6 + decimals;
    std::string digits;
    if (shift >= 0) {
        digits = std::to_string(mantissa) + std::string(static_cast<std::size_t>(shift), '0');
    } else if (shift >= -7) {
        const std::int64_t divisor = PowerOfTen(-shift);
        std::int64_t scaled = mantissa / divisor;
        if ((mantissa % divisor) * 2 >= divisor) ++scaled;
        digits = std::to_string(scaled);
    } else {
        digits = "0";
    }
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    const auto places = static_cast<std::size_t>(decimals);
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    std::string text = digits.substr(0, digits.size() - places);
    if (places > 0) text += "." + digits.substr(digits.size() - places);
    return negative && !zero ? "-" + text : text;
}

std::string FormatTwoDigits(int value) {
    const long long magnitude = std::llabs(static_cast<long long>(value));
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2) digits.insert(0, "0");
    return value < 0 ? "-" + digits : digits;
}
