#include "sdk/analytics_client.hpp"

#include <array>

#include "framework/process_static.hpp"

namespace {

struct Configuration {
    std::array<std::string, AnalyticsClient::kDimensions> dimensions;
    std::array<std::vector<std::string>, AnalyticsClient::kDimensions> allowed;
    std::vector<std::string> currencies;
    std::vector<std::string> itemTypes;
};

Configuration& Config() {
    static ProcessStatic<Configuration> config;
    return config;
}

bool IsDimension(int index) {
    return index >= 1 && index <= AnalyticsClient::kDimensions;
}

}  // namespace

void AnalyticsClient::SetCustomDimension(int index, const std::string& value) {
    if (IsDimension(index)) Config().dimensions[index - 1] = value;
}

std::string AnalyticsClient::CustomDimension(int index) {
    return IsDimension(index) ? Config().dimensions[index - 1] : std::string();
}

std::vector<std::string>* AnalyticsClient::AllowedValues(int index) {
    return IsDimension(index) ? &Config().allowed[index - 1] : nullptr;
}

std::vector<std::string>& AnalyticsClient::ResourceCurrencies() {
    return Config().currencies;
}

std::vector<std::string>& AnalyticsClient::ResourceItemTypes() {
    return Config().itemTypes;
}

void AnalyticsClient::Reset() {
    Config() = Configuration{};
    started = false;
}
