#pragma once

// Our stand-in for the device's analytics service client, which this platform does not have. It
// keeps the client's configuration (three custom dimensions with their allowed values, the
// resource currencies and item types) and hands every event to the local event log
// (`AnalyticsLog`).

#include <string>
#include <utility>
#include <vector>

#include "framework/process_static.hpp"
#include "sdk/analytics_log.hpp"

class AnalyticsClient {
  public:
    static constexpr int kDimensions = 3;  // custom dimensions 01, 02 and 03

    static void Start() { started = true; }
    static bool Started() { return started; }

    // Dimension `index` is 1, 2 or 3; any other index reads as empty and changes nothing.
    static void SetCustomDimension(int index, const std::string& value);
    static std::string CustomDimension(int index);
    static std::vector<std::string>* AllowedValues(int index);
    static std::vector<std::string>& ResourceCurrencies();
    static std::vector<std::string>& ResourceItemTypes();

    static void Send(AnalyticsLog::Entry event) { AnalyticsLog::Record(std::move(event)); }

    // Back to a client that was never started or configured.
    static void Reset();

  private:
    static inline ProcessStatic<bool> started = false;
};
