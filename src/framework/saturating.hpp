#pragma once

#include <cstdint>
#include <limits>

// Counters that stop at their type's limit instead of wrapping: `count` + `step` (either may be
// negative), held within the range of T.
template <class T>
constexpr T SaturatingAdd(T count, T step) {
    static_assert(std::numeric_limits<T>::is_integer, "a counter is an integer");
    T sum{};
    if (!__builtin_add_overflow(count, step, &sum)) return sum;
    return step > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// One more of `count`, at most the type's limit.
template <class T>
constexpr T SaturatingIncrement(T count) {
    return SaturatingAdd<T>(count, T{1});
}
