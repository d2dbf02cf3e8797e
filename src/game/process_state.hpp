#pragma once

#include "framework/callback.hpp"

// What the world scenes of one process share: the one-second list and the daily refresh, and the
// flags of the process's login and shop. One value, so a reset (`Reset()`, a new process in tests)
// puts every member back at once.
struct ProcessState {
    CallBack<> perSecondUpdataAction;   // runs on every one-second tick of the live world
    CallBack<> dailyRefreshDataAction;  // runs when a new day is marked
    bool isDailyRefresh = false;        // a new day is marked; the next tick resets the day
    bool isShowShop = true;
    bool login = false;  // the process counted its login

    static ProcessState& Current() {
        static ProcessState state;
        return state;
    }
    static void Reset() { Current() = ProcessState{}; }
};
