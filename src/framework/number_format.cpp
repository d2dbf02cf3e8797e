#include "framework/number_format.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.6e", magnitude);
        char* exponentText = nullptr;
        const double leading = std::strtod(digits, &exponentText);
        mantissa = std::llround(leading * 1e6);
        exponent = std::atoi(exponentText + 1);
    }
    // Scaled = round(magnitude * 10^decimals), half away from zero, on the seven digits.
    const int shift = exponent - 6 + decimals;
    std::int64_t scaled;
    if (shift >= 0) {
        scaled = mantissa * PowerOfTen(shift);
    } else if (shift < -7) {
        scaled = 0;
    } else {
        const std::int64_t divisor = PowerOfTen(-shift);
        scaled = mantissa / divisor;
        if ((mantissa % divisor) * 2 >= divisor) ++scaled;
    }
    const std::int64_t unit = PowerOfTen(decimals);
    std::string text = std::to_string(scaled / unit);
    if (decimals > 0) {
        std::string fraction = std::to_string(scaled % unit);
        text +=
            "." + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    return negative && scaled != 0 ? "-" + text : text;
}

std::string FormatTwoDigits(int value) {
    const long long magnitude = std::llabs(static_cast<long long>(value));
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2) digits.insert(0, "0");
    return value < 0 ? "-" + digits : digits;
}
