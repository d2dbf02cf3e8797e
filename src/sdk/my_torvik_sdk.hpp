#pragma once

#include <string>

// The game's facade over the publisher SDK. So far only the full-screen ads and the banner stop,
// handed to the platform's ad service (a rewarded video's end is passed to the ad gate), and the
// start of the log-in flow, which so far only counts its starts.
class MyTorvikSDK {
  public:
    static void showReardAd(const std::string& placement);
    static void ShowInsertAd(const std::string& placement);
    static void StopBannerAd();
    static void InitFlow() { ++flowStarts; }

    static inline int flowStarts = 0;
};
