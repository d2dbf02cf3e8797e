#pragma once

// The thin wrapper over the analytics service client: start-up, the custom dimensions and the
// design, progression, resource, business and ad events. Game code sends through `GameGAEvent`;
// only the A/B table, the first scene and the SDK facade call this directly.

#include <string>
#include <vector>

#include "framework/process_static.hpp"

class SDKManager {
  public:
    static inline ProcessStatic<bool> GAIsInit{false};

    // Starts the client and adds, each only when missing, the dimension-01 value "NewSDK", the
    // currencies "Money", "Diamond", "Ticket" and "Coin" and the item types "Earn" and "Consume";
    // the A/B table runs it after every load, so it may run more than once.
    static void GAInit();
    // The start hook of the first scene; no service of ours needs one.
    static void FBInit() {}

    // Sets the current value of custom dimension 1, 2 or 3; any other index does nothing.
    static void GASetCustom(const std::string& dimension, int index);
    // Merges `values` into the allowed values of dimension `index` (1 to 3) position by
    // position: a differing entry is replaced, a missing one appended, entries past the end of
    // `values` stay.
    static void SetAbTestCustom(const std::vector<std::string>& values, int index);

    // Progression events with the one progression text.
    static void GALogStart(const std::string& curLevel);
    static void GALogComplete(const std::string& curLevel);
    static void GALogFail(const std::string& curLevel);

    // Ad events; the ad network name is `curlevel`.
    static void GALogRewardAd(const std::string& curlevel, const std::string& placement);
    static void GALogRewardAdOnClick(const std::string& curlevel, const std::string& placement);
    static void GALogRewardAdRewardReceived(const std::string& curlevel,
                                            const std::string& placement);
    static void GALogInterstitial(const std::string& curlevel, const std::string& placement);
    static void GALogInterstitialOnClick(const std::string& curlevel, const std::string& placement);

    // Design events, without or with a value.
    static void SentEventLog(const std::string& eventName);
    static void SentEventLog(const std::string& eventName, float value);

    // Resource events: `amount` of `currency` earned (item type "Earn") or spent ("Consume")
    // through `itemId`.
    static void AddResourcesEvent(const std::string& currency, float amount,
                                  const std::string& itemId);
    static void DeleteResourcesEvent(const std::string& currency, float amount,
                                     const std::string& itemId);
    // A business event: a purchase of `amount` (in cents) of `currency`.
    static void Purchase(const std::string& currency, int amount, const std::string& itemType,
                         const std::string& itemId, const std::string& cartType);
};
