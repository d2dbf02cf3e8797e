#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/process_static.hpp"
#include "framework/single_instance.hpp"

// The game clock: the day index that every daily feature counts by, the new-day check and the
// time helpers of timers and panels. Every time is the engine clock's local time.
//
// It lives in the start scene and is kept across scene loads: it starts before any world scene
// exists, so each world scene takes its new-day check into the one-second list when it is
// created, and a day that begins while a world plays is found within a tick.
class TimeManager : public SingleInstance<TimeManager> {
  public:
    static void RegisterType();

    // True once the first-login stamp was written in this process.
    static inline ProcessStatic<bool> isFirstLogin = false;

    // Whole local calendar days from the first login to now, plus the developer day offset; 0
    // (with a log line) while no first-login stamp is stored.
    static int GetTodayIndex();
    // The local calendar day of a moment (UTC milliseconds) on the engine clock, counted from
    // 1970-01-01.
    static std::int64_t LocalDay(std::int64_t utcMilliseconds);
    // Stores now as the first login. The day of the last daily refresh moves with the stamp, so
    // the refresh neither repeats today nor waits for the old count of days to come round again.
    static void StampFirstLogin();
    // The new-day check: asks the game controller for its daily refresh when the day index has
    // passed the day of the last refresh. A stored day ahead of the index (the stamp or the
    // device clock moved back) is brought back to the index, so that new days count from today.
    void BeforeDawn();

    // Whole seconds from the moment in a stored date-time text to now; negative when the moment
    // lies ahead, 0 (with a log line) for a text that holds no date-time.
    static int TimeDistance(std::string_view text);
    // "hh:mm:ss" of the whole seconds, the hours not wrapped at 24.
    static std::string GetTimeWithHours(float seconds);
    // Whole seconds from now to the next local midnight.
    int GetToNextDayDistanceTime() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
