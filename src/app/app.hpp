#pragma once

#include <cstdint>

#include "engine/routine.hpp"
#include "framework/singleton_auto_mono.hpp"

// The process-wide play-time clock: play time of the day and in total (both in seconds), counted
// from the start of the current period and stored when the app loses focus. The platform's back
// key (in a window Escape), or the left arrow, asks to close the top panel; the retention ping
// reports the days since the first launch. When the app loses focus it schedules the local
// reminders afresh.
class App : public SingletonAutoMono<App> {
  public:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override { FocusStatus = false; }

    // Once per process: reads the stored period and totals.
    void AppStart();
    // After all preferences were deleted: restarts the period from nothing.
    void AppResetStart();
    void OnGameScene() { IsOnGameScene = true; }
    // Starts the retention ping, once per run: 2 s from now and then every 1800 s, the whole
    // local days since the first launch.
    void SendLoadStartMessage();
    // Whole local calendar days from the first launch to now (local midnights, across months).
    int DaysSinceFirstLogin() const;
    // Cancels every local notification and schedules the reminders of the moment the app loses
    // focus: the offline reminders, the noon and evening reminders, the crematorium's unlock in
    // the stored world while its countdown runs there, and in a world scene past the guide the tip
    // vault's. The roulette's reminder waits for the roulette.
    void NotificationMsgs();

    std::int64_t loginTime = 0;     // UTC milliseconds at which the current period began
    std::int64_t sumDayTimeMS = 0;  // play time of the day, seconds
    bool FocusStatus = true;
    bool IsStart = false;
    std::int64_t m_startAllTime = 0;  // stored total (seconds) the period adds to
    std::int64_t m_startDayTime = 0;  // stored play time of the day (seconds) the period adds to
    bool IsOnGameScene = false;
    std::int64_t firstLoginTime = 0;  // UTC milliseconds of the first launch

  private:
    bool retentionPingStarted_ = false;
    engine::Routine RetentionPing();
    void LoadTime();
    void ClearPeriod();
};
