#include "sdk/ads_manager.hpp"

#include "data/ab_test.hpp"
#include "engine/engine.hpp"
#include "engine/scene.hpp"
#include "engine/time.hpp"
#include "framework/log.hpp"
#include "sdk/my_torvik_sdk.hpp"

void AdsManager::Awake() {
    engine::Engine::Current().scenes().DontDestroyOnLoad(gameObject());
}

void AdsManager::ShowRewardedVideo(const std::string& placement) {
    rewardedPending_ = true;
    MyTorvikSDK::Instance().showReardAd(placement);
}

void AdsManager::RewardedVideoEnded(bool watched) {
    if (watched) {
        watched_ = true;
        watchedFrame_ = engine::Time::frameCount();
        return;
    }
    rewardedPending_ = false;
    successCallback = nullptr;
}

void AdsManager::Update() {
    if (watched_ && engine::Time::frameCount() > watchedFrame_) {
        watched_ = false;
        rewardedPending_ = false;
        // Taken out before it runs, so that a reward which asks for another video keeps it.
        CallBack<> reward = successCallback;
        successCallback = nullptr;
        reward();
    }
    if (isInitInterstitialAdTime && InterstitialAdTime <= aimInterstitialAdTime)
        InterstitialAdTime += engine::Time::deltaTime();
}

void AdsManager::ShowInterstitialVideo(const std::string& placement, InterstitialType type) {
    if (!GetInterstitialSwitch(type)) {
        Log::Debug("这个点没有开启插屏：" + placement);
        return;
    }
    if (InterstitialAdTime <= aimInterstitialAdTime) return;
    MyTorvikSDK::Instance().ShowInsertAd(placement);
}

bool AdsManager::GetInterstitialSwitch(InterstitialType type) const {
    auto it = interstitialSwitch_.find(type);
    return it != interstitialSwitch_.end() && it->second == 1;
}

void AdsManager::SetInterstitialSwitch(InterstitialType type, int value) {
    interstitialSwitch_[type] = value;
}

void AdsManager::InitInterstitialTime(float time) {
    aimInterstitialAdTime = time;
    isInitInterstitialAdTime = true;
    InterstitialAdTime = 0;
}

void AdsManager::InitDefaultInterstitials() {
    for (InterstitialType type : {InterstitialType::inter_tip, InterstitialType::inter_task,
                                  InterstitialType::inter_taskgroup, InterstitialType::inter_star,
                                  InterstitialType::inter_upgradebuilding})
        SetInterstitialSwitch(type, 1);
    SetInterstitialSwitch(InterstitialType::inter_openupgradeui,
                          AbData::Get(AbData::inter_openlevelup));
    InitInterstitialTime(kDefaultColdTime);
}
