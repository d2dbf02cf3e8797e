/*
 * Turns clock readings and calendar fields into whole-number timestamps. The units differ by entry
 * point: GetTimeStampSecond and the LocalDateTime overload give seconds through
 * DivideRoundingToEven, while the others give milliseconds. Calendar fields are summed as they
 * stand, with no time zone shift.
 */
#include <cstdint>

#include "engine/clock.hpp"
#include "framework/math_util_lite.hpp"

namespace {

constexpr std::int64_t kMillisecondsPerDay = 86400000;

// numerator / divisor rounded to the nearest whole number, ties to even.
std::int64_t DivideRoundingToEven(std::int64_t numerator, std::int64_t divisor) {
    std::int64_t quotient = numerator / divisor;
    std::int64_t remainder = numerator % divisor;
    // C++ division truncates toward zero, so a negative remainder is moved into 0..divisor-1 and
    // the quotient becomes the floor. For -2500 / 1000, -2 rest -500 becomes -3 rest 500; the tie
    // with an odd quotient then steps up to -2.
    if (remainder < 0) {
        remainder += divisor;
        --quotient;
    }
    const std::int64_t twice = remainder * 2;
    if (twice > divisor || (twice == divisor && quotient % 2 != 0)) ++quotient;
    return quotient;
}

std::int64_t MillisecondsSinceEpoch(int year, int month, int day, int hour, int minute, int second,
                                    int millisecond) {
    // Widening before the multiplication matters: as int, hour * 3600000 would overflow from 597
    // hours on.
    return engine::DaysFromCivil(year, month, day) * kMillisecondsPerDay +
           static_cast<std::int64_t>(hour) * 3600000 + static_cast<std::int64_t>(minute) * 60000 +
           static_cast<std::int64_t>(second) * 1000 + millisecond;
}

}  // namespace

std::int64_t MathUtilLite::GetTimeStamp() {
    return engine::Clock::Current().UtcMilliseconds();
}

std::int64_t MathUtilLite::GetTimeStampSecond() {
    return DivideRoundingToEven(engine::Clock::Current().LocalMilliseconds(), 1000);
}

std::int64_t MathUtilLite::GetTimeStamp(const engine::LocalDateTime& time) {
    return DivideRoundingToEven(MillisecondsSinceEpoch(time.year, time.month, time.day, time.hour,
                                                       time.minute, time.second, time.millisecond),
                                1000);
}

std::int64_t MathUtilLite::GetTimeStamp(int year, int month, int day, int hour, int minute,
                                        int second, int millisecond) {
    return MillisecondsSinceEpoch(year, month, day, hour, minute, second, millisecond);
}

std::int64_t MathUtilLite::GetTodayTimeStamp(int hour, int minute, int second, int millisecond) {
    const std::int64_t now = engine::Clock::Current().UtcMilliseconds();
    std::int64_t days = now / kMillisecondsPerDay;
    // Floors the day for readings before the epoch: now = -1 divides to day 0 but belongs to day
    // -1.
    if (now % kMillisecondsPerDay < 0) --days;
    return days * kMillisecondsPerDay + static_cast<std::int64_t>(hour) * 3600000 +
           static_cast<std::int64_t>(minute) * 60000 + static_cast<std::int64_t>(second) * 1000 +
           millisecond;
}
