#include "sdk/my_torvik_sdk.hpp"

#include "sdk/ad_service.hpp"
#include "sdk/ads_manager.hpp"

void MyTorvikSDK::showReardAd(const std::string& placement) {
    AdService::ShowRewarded(
        placement, [](bool rewarded) { AdsManager::Instance().RewardedVideoEnded(rewarded); });
}

void MyTorvikSDK::ShowInsertAd(const std::string& placement) {
    AdService::ShowInterstitial(placement);
}

void MyTorvikSDK::StopBannerAd() {
    AdService::HideBanner();
}

void MyTorvikSDK::InitFlow(const CallBack<>& answered) {
    ++flowStarts;
    answered();
}
