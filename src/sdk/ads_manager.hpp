#pragma once

#include <map>
#include <string>

#include "framework/callback.hpp"
#include "framework/singleton_auto_mono.hpp"
#include "game/ad_gate.hpp"

// The gate between the game and the SDK for full-screen ads, created on first use and kept across
// scenes. So far only the rewarded path and the interstitial gate: it holds the one pending
// reward and pays it in a frame after the SDK reports the video watched, never inside the SDK's
// answer; interstitials show only at switched-on points, once the pacing clock has passed the
// cold time.
class AdsManager : public SingletonAutoMono<AdsManager> {
  public:
    // The pending reward; run once after the video is watched, then emptied.
    CallBack<> successCallback;
    // Seconds since the last interstitial or paid reward; counts only once started.
    float InterstitialAdTime = 0;
    static constexpr float kDefaultColdTime = 15;
    float aimInterstitialAdTime = kDefaultColdTime;  // the cold time
    bool isInitInterstitialAdTime = false;

    // Asks the SDK for a rewarded video. Until the SDK has answered and the reward is paid, the
    // video counts as pending.
    void ShowRewardedVideo(const std::string& placement);
    bool IsRewardedVideoPending() const { return rewardedPending_; }
    // The SDK's answer: a watched video pays `successCallback` in the next frame step; one that
    // was not watched drops it.
    void RewardedVideoEnded(bool watched);

    // Asks the SDK for an interstitial when the point is switched on and the clock is strictly
    // past the cold time.
    void ShowInterstitialVideo(const std::string& placement, InterstitialType type);
    bool GetInterstitialSwitch(InterstitialType type) const;
    void SetInterstitialSwitch(InterstitialType type, int value);
    // Sets the cold time and starts the clock from 0.
    void InitInterstitialTime(float time);
    // The gate without an A/B answer: every point but the upgrade panel's opening switched on,
    // that one as the stored A/B table says, and the clock started on the construction cold time.
    void InitDefaultInterstitials();

    void Awake() override;
    void Update() override;

  private:
    std::map<InterstitialType, int> interstitialSwitch_;
    bool rewardedPending_ = false;
    bool watched_ = false;
    long long watchedFrame_ = 0;
};
