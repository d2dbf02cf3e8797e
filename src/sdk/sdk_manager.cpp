#include "sdk/sdk_manager.hpp"

#include <algorithm>

#include "sdk/analytics_client.hpp"

namespace {

constexpr const char* kSdkDimension = "NewSDK";
// The resource currencies and item types the client is told of, in this order.
constexpr const char* kCurrencies[] = {"Money", "Diamond", "Ticket", "Coin"};
constexpr const char* kItemTypes[] = {"Earn", "Consume"};

void AddIfMissing(std::vector<std::string>& list, const std::string& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

void Progression(const char* status, const std::string& text) {
    AnalyticsClient::Send({status, text, 0, "", {}});
}

void Ad(const char* action, const char* adType, const std::string& network,
        const std::string& placement) {
    AnalyticsClient::Send({"Ad", action, 0, placement, {{"adType", adType}, {"network", network}}});
}

void Resource(const char* itemType, const std::string& currency, float amount,
              const std::string& itemId) {
    AnalyticsClient::Send({itemType, currency, amount, itemId, {}});
}

}  // namespace

void SDKManager::GAInit() {
    GAIsInit = true;
    AnalyticsClient::Start();
    GASetCustom("", 1);
    GASetCustom(kSdkDimension, 1);
    AddIfMissing(*AnalyticsClient::AllowedValues(1), kSdkDimension);
    for (const char* currency : kCurrencies)
        AddIfMissing(AnalyticsClient::ResourceCurrencies(), currency);
    for (const char* itemType : kItemTypes)
        AddIfMissing(AnalyticsClient::ResourceItemTypes(), itemType);
}

void SDKManager::GASetCustom(const std::string& dimension, int index) {
    AnalyticsClient::SetCustomDimension(index, dimension);
}

void SDKManager::SetAbTestCustom(const std::vector<std::string>& values, int index) {
    std::vector<std::string>* list = AnalyticsClient::AllowedValues(index);
    if (!list) return;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i < list->size())
            (*list)[i] = values[i];
        else
            list->push_back(values[i]);
    }
}

void SDKManager::GALogStart(const std::string& curLevel) {
    Progression("Start", curLevel);
}

void SDKManager::GALogComplete(const std::string& curLevel) {
    Progression("Complete", curLevel);
}

void SDKManager::GALogFail(const std::string& curLevel) {
    Progression("Fail", curLevel);
}

void SDKManager::GALogRewardAd(const std::string& curlevel, const std::string& placement) {
    Ad("Show", "RewardedVideo", curlevel, placement);
}

void SDKManager::GALogRewardAdOnClick(const std::string& curlevel, const std::string& placement) {
    Ad("Clicked", "RewardedVideo", curlevel, placement);
}

void SDKManager::GALogRewardAdRewardReceived(const std::string& curlevel,
                                             const std::string& placement) {
    Ad("RewardReceived", "RewardedVideo", curlevel, placement);
}

void SDKManager::GALogInterstitial(const std::string& curlevel, const std::string& placement) {
    Ad("Show", "Interstitial", curlevel, placement);
}

void SDKManager::GALogInterstitialOnClick(const std::string& curlevel,
                                          const std::string& placement) {
    Ad("Clicked", "Interstitial", curlevel, placement);
}

void SDKManager::SentEventLog(const std::string& eventName) {
    AnalyticsClient::Send({"Design", eventName, 0, "", {}});
}

void SDKManager::SentEventLog(const std::string& eventName, float value) {
    AnalyticsClient::Send({"Design", eventName, value, "", {}});
}

void SDKManager::AddResourcesEvent(const std::string& currency, float amount,
                                   const std::string& itemId) {
    Resource("Earn", currency, amount, itemId);
}

void SDKManager::DeleteResourcesEvent(const std::string& currency, float amount,
                                      const std::string& itemId) {
    Resource("Consume", currency, amount, itemId);
}

void SDKManager::Purchase(const std::string& currency, int amount, const std::string& itemType,
                          const std::string& itemId, const std::string& cartType) {
    AnalyticsClient::Send({"Business",
                           currency,
                           static_cast<float>(amount),
                           itemId,
                           {{"itemType", itemType}, {"cartType", cartType}}});
}
