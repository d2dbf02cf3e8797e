#pragma once

#include "framework/process_static.hpp"
// Recording stand-in for the analytics calls that the A/B table makes: `GAInit`, `GASetCustom`
// and `SetAbTestCustom`. Until an analytics client exists every call is recorded here so that
// tests can inspect what was given; the merge of `SetAbTestCustom` into the allowed values is
// done as an analytics client would.

#include <string>
#include <vector>

class SDKManager {
  public:
    struct Call {
        std::string name;               // "GAInit", "GASetCustom", "SetAbTestCustom"
        std::vector<std::string> args;  // the dimension text, or the list of values
        int index = 0;                  // the dimension index
    };

    static inline ProcessStatic<bool> GAIsInit{false};

    static void GAInit();
    // Sets the current value of custom dimension 1, 2 or 3; any other index does nothing.
    static void GASetCustom(const std::string& dimension, int index);
    // Merges `values` into the allowed values of dimension `index` (1 to 3).
    static void SetAbTestCustom(const std::vector<std::string>& values, int index);

    // The analytics ad event of a rewarded ad's reward; the ad network name is `curlevel`.
    static void GALogRewardAdRewardReceived(const std::string& curlevel,
                                            const std::string& placement);
    // A business event: a purchase of `amount` (in cents) of `currency`.
    static void Purchase(const std::string& currency, int amount, const std::string& itemType,
                         const std::string& itemId, const std::string& cartType);

    // ---- inspection ----
    static const std::vector<Call>& Calls();
    static void ClearCalls();
    static std::string CurrentDimension(int index);  // "" when not set
    static const std::vector<std::string>& AllowedValues(int index);
    static void Reset();  // calls, dimensions and allowed lists
};
