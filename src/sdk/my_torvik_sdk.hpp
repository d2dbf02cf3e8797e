#pragma once

#include <string>

#include "framework/callback.hpp"
#include "framework/process_static.hpp"

// The game's facade over the publisher SDK. So far only the full-screen ads and the banner stop,
// handed to the platform's ad service (a rewarded video's end is passed to the ad gate), and the
// start of the log-in flow, which counts its starts and answers at once as a log-in without an
// A/B table does: it runs `answered`.
class MyTorvikSDK {
  public:
    static void showReardAd(const std::string& placement);
    static void ShowInsertAd(const std::string& placement);
    static void StopBannerAd();
    static void InitFlow(const CallBack<>& answered);

    static inline ProcessStatic<int> flowStarts = 0;
};
