#pragma once

#include <string>

// `value` with exactly `decimals` decimals, as the interface shows numbers: the value is first
// taken to 7 significant digits, and those are rounded half away from zero ("1.005" shows as
// "1.01" with two decimals).
std::string FormatDecimals(float value, int decimals);

// A whole number with at least two digits ("05", "-05", "123").
std::string FormatTwoDigits(int value);
