#include "sdk/my_torvik_sdk.hpp"

#include "app/prepare_loading.hpp"
#include "engine/game_object.hpp"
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

void MyTorvikSDK::InitFlow() {
    ++flowStarts;
    if (Prepareloading* screen = Prepareloading::Instance()) {
        screen->ShowLoading();
        screen->isload = false;
    }
}
