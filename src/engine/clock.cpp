/*
 * Supplies wall-clock time and turns UTC milliseconds into local calendar dates. Callers go
 * through Clock::Current, which yields the installed clock or else a system one; each clock
 * provides an instant and an offset, and the shared Clock methods derive local time from these.
 * Both kinds of clock get zone offsets from the C library, ManualClock by switching TZ for one
 * lookup.
 */
#include "engine/clock.hpp"

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace engine {
namespace {

Clock* g_current = nullptr;

// Rounds towards negative infinity, where plain division rounds towards zero: -1 / 1000 gives -1
// here, not 0. Instants before 1970 depend on it.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// The inverse of DaysFromCivil. Years are counted from March, so the leap day comes last; day 0
// gives month index 10 of year 1969, which becomes January 1970.
void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int LocalOffsetOfProcess(std::int64_t utcSeconds) {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace

std::int64_t DaysFromCivil(int year, int month, int day) {
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2);
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    // January and February count as months 10 and 11 of the previous year. For 1970-01-01 this is
    // day 306 of 1969, and the final sum comes to 0.
    const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::int64_t Clock::LocalMilliseconds() const {
    // Read once, so that the offset belongs to the same instant it is added to.
    std::int64_t utc = UtcMilliseconds();
    return utc + static_cast<std::int64_t>(UtcOffsetSeconds(utc)) * 1000;
}

LocalDateTime Clock::ToLocal(std::int64_t utcMilliseconds) const {
    LocalDateTime out;
    out.utcOffsetSeconds = UtcOffsetSeconds(utcMilliseconds);
    std::int64_t local = utcMilliseconds + static_cast<std::int64_t>(out.utcOffsetSeconds) * 1000;
    std::int64_t days = FloorDiv(local, 86400000);
    // Never negative thanks to FloorDiv: -1 ms at offset 0 is day -1 and 86399999 ms, or
    // 1969-12-31 23:59:59.999.
    std::int64_t msOfDay = local - days * 86400000;
    CivilFromDays(days, out.year, out.month, out.day);
    out.hour = static_cast<int>(msOfDay / 3600000);
    out.minute = static_cast<int>(msOfDay / 60000 % 60);
    out.second = static_cast<int>(msOfDay / 1000 % 60);
    out.millisecond = static_cast<int>(msOfDay % 1000);
    return out;
}

Clock& Clock::Current() {
    static SystemClock system;
    return g_current ? *g_current : system;
}

void Clock::SetCurrent(Clock* clock) {
    // The caller must keep the clock alive while it is installed.
    g_current = clock;
}

std::int64_t SystemClock::UtcMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetSeconds(std::int64_t utcMilliseconds) const {
    return LocalOffsetOfProcess(FloorDiv(utcMilliseconds, 1000));
}

int ManualClock::UtcOffsetSeconds(std::int64_t utcMilliseconds) const {
    if (zone_.empty()) return 0;
    return ZoneOffsetSeconds(zone_, FloorDiv(utcMilliseconds, 1000));
}

int ZoneOffsetSeconds(const std::string& zone, std::int64_t utcSeconds) {
    // The C library reads zone rules from TZ; swap it in for the one conversion.
    const char* previous = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer that getenv returned.
    std::string saved = previous ? previous : "";
    setenv("TZ", zone.c_str(), 1);
    tzset();
    int offset = LocalOffsetOfProcess(utcSeconds);
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    // Makes the C library drop the temporary zone's rules and follow the restored TZ.
    tzset();
    return offset;
}

}  // namespace engine
