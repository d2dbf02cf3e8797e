#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A calendar date and time of day on some clock's local wall time.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int utcOffsetSeconds = 0;
};

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(int year, int month, int day);

// A source of wall-clock time. The game reads time only through Clock::Current(), so tests and
// the simulator can pin it.
class Clock {
  public:
    virtual ~Clock() = default;

    virtual std::int64_t UtcMilliseconds() const = 0;
    // Offset of local time from UTC at the given instant, daylight saving included.
    virtual int UtcOffsetSeconds(std::int64_t utcMilliseconds) const = 0;

    std::int64_t LocalMilliseconds() const;
    LocalDateTime Local() const { return ToLocal(UtcMilliseconds()); }
    LocalDateTime ToLocal(std::int64_t utcMilliseconds) const;

    static Clock& Current();
    // Installs `clock` (not owned) as the current clock; nullptr restores the system clock.
    static void SetCurrent(Clock* clock);
};

// The real clock in the process's time zone.
class SystemClock final : public Clock {
  public:
    std::int64_t UtcMilliseconds() const override;
    int UtcOffsetSeconds(std::int64_t utcMilliseconds) const override;
};

// A clock that stands still until moved, in a named time zone ("Europe/Berlin"; empty for UTC).
class ManualClock final : public Clock {
  public:
    explicit ManualClock(std::int64_t utcMilliseconds = 0, std::string timeZone = "")
        : now_(utcMilliseconds), zone_(std::move(timeZone)) {}

    void Set(std::int64_t utcMilliseconds) { now_ = utcMilliseconds; }
    void Advance(std::int64_t milliseconds) { now_ += milliseconds; }
    void SetTimeZone(std::string zone) { zone_ = std::move(zone); }

    std::int64_t UtcMilliseconds() const override { return now_; }
    int UtcOffsetSeconds(std::int64_t utcMilliseconds) const override;

  private:
    std::int64_t now_;
    std::string zone_;
};

// Offset from UTC of an IANA time zone at an instant, from the system's zone database.
int ZoneOffsetSeconds(const std::string& zone, std::int64_t utcSeconds);

// Installs a clock for the lifetime of a scope (tests).
class ScopedClock {
  public:
    explicit ScopedClock(Clock& clock) { Clock::SetCurrent(&clock); }
    ~ScopedClock() { Clock::SetCurrent(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};

}  // namespace engine
