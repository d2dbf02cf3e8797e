/*
 * Records a named event locally before trying the SDK facade, so the log entry exists even when no
 * engine or facade runs.
 */
#include "sdk/torvik_seam.hpp"

#include <cstdint>

#include "engine/engine.hpp"
#include "framework/log.hpp"
#include "game/time_manager.hpp"
#include "sdk/analytics_log.hpp"
#include "sdk/my_torvik_sdk.hpp"

void TorvikSeam::TorvikEvent(const std::string& event) {
    if (event.empty()) return;
    // Day index 0 is logged as "1"; the sum is done in 64 bits.
    AnalyticsLog::Record(
        {"Publisher",
         event,
         0,
         "",
         {{"day", std::to_string(std::int64_t{TimeManager::GetTodayIndex()} + 1)}}});
    if (!engine::Engine::HasCurrent()) return;
    // An event uses only a facade that already exists, while RequestReview goes through
    // Instance().
    if (MyTorvikSDK* facade = MyTorvikSDK::Existing()) facade->TorvikEvent(event, false);
}

void TorvikSeam::RequestReview() {
    if (!engine::Engine::HasCurrent()) return;
    MyTorvikSDK::Instance().RequestReview();
}
