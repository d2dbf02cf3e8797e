#pragma once

#include <cstdint>

#include "framework/singleton_auto_mono.hpp"

// The process-wide play-time clock. So far only the day base that the daily refresh clears and the
// total play time.
class App : public SingletonAutoMono<App> {
  public:
    std::int64_t m_startDayTime = 0;  // stored play time of the day (seconds) the session adds to
    std::int64_t sumAllTimeMS = 0;    // total play time in milliseconds
};
