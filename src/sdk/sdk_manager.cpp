/*
 * Logs the analytics setup calls and keeps beside that log the current value and the allowed
 * values of custom dimensions 1 to 3. The log and both tables are function-local statics, so they
 * last across callers until Reset; ClearCalls empties the log alone. The two event methods leave
 * this state untouched and pass their records to GameGAEvent.
 */
#include "sdk/sdk_manager.hpp"

#include <array>

#include "sdk/game_ga_event.hpp"

namespace {
std::vector<SDKManager::Call>& CallLog() {
    static std::vector<SDKManager::Call> calls;
    return calls;
}
// Four slots let dimension numbers 1 to 3 serve directly as indices; slot 0 is never written with
// a value.
std::array<std::string, 4>& Dimensions() {
    static std::array<std::string, 4> dims;
    return dims;
}
std::array<std::vector<std::string>, 4>& Allowed() {
    static std::array<std::vector<std::string>, 4> allowed;
    return allowed;
}
}  // namespace

void SDKManager::GAInit() {
    GAIsInit = true;
    CallLog().push_back({"GAInit", {}, 0});
}

void SDKManager::GASetCustom(const std::string& dimension, int index) {
    CallLog().push_back({"GASetCustom", {dimension}, index});
    // A call with an index out of range is still in the log; only the store is skipped.
    if (index >= 1 && index <= 3) Dimensions()[index] = dimension;
}

void SDKManager::SetAbTestCustom(const std::vector<std::string>& values, int index) {
    CallLog().push_back({"SetAbTestCustom", values, index});
    if (index < 1 || index > 3) return;
    std::vector<std::string>& list = Allowed()[index];
    // Merges by position and never shortens the list: {"a","b","c"} given {"x"} becomes
    // {"x","b","c"}, and {"a"} given {"x","y"} becomes {"x","y"}.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i < list.size())
            list[i] = values[i];
        else
            list.push_back(values[i]);
    }
}

const std::vector<SDKManager::Call>& SDKManager::Calls() {
    return CallLog();
}

void SDKManager::ClearCalls() {
    CallLog().clear();
}

std::string SDKManager::CurrentDimension(int index) {
    if (index < 1 || index > 3) return "";
    return Dimensions()[index];
}

const std::vector<std::string>& SDKManager::AllowedValues(int index) {
    // The result is a reference, so the empty answer must outlive the call.
    static const std::vector<std::string> none;
    if (index < 1 || index > 3) return none;
    return Allowed()[index];
}

void SDKManager::Reset() {
    CallLog().clear();
    Dimensions() = {};
    Allowed() = {};
    GAIsInit = false;
}

void SDKManager::GALogRewardAdRewardReceived(const std::string& /*curlevel*/,
                                             const std::string& placement) {
    GameGAEvent::Record({"Ad", "RewardReceived", 0, placement});
}

void SDKManager::Purchase(const std::string& currency, int amount, const std::string& /*itemType*/,
                          const std::string& itemId, const std::string& /*cartType*/) {
    GameGAEvent::Record({"Business", currency, static_cast<float>(amount), itemId});
}
