#pragma once

#include <cstdint>

#include "framework/callback.hpp"

// What the world scenes of one process share: the one-second list and the daily refresh, the
// flags of the process's login and shop, and the total play time. One value, so a reset
// (`Reset()`, a new process in tests) puts every member back at once.
struct ProcessState {
    CallBack<> perSecondUpdataAction;   // runs on every one-second tick of the live world
    CallBack<> dailyRefreshDataAction;  // runs when a new day is marked
    bool isDailyRefresh = false;        // a new day is marked; the next tick resets the day
    bool isShowShop = true;
    bool login = false;             // the process counted its login
    std::int64_t sumAllTimeMS = 0;  // play time in total, seconds (the app's play-time clock)

    static ProcessState& Current() {
        static ProcessState state;
        return state;
    }
    static void Reset() { Current() = ProcessState{}; }
};
