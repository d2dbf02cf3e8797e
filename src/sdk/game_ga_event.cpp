#include "sdk/game_ga_event.hpp"

#include "engine/preference_store.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/resources_channel.hpp"
#include "framework/saturating.hpp"
#include "framework/stored_number.hpp"
#include "game/world_context.hpp"
#include "sdk/sdk_manager.hpp"
#include "sdk/torvik_seam.hpp"

namespace {

constexpr int kLastRetainedDay = 7;
constexpr int kWatchMilestones[] = {5, 10, 15};

std::string WorldText() {
    return std::to_string(WorldContext::CurrentWorld());
}

void LogMilestone(const std::string& name) {
    Log::Debug("Event =========> RetainedEvent:: " + name);
}

}  // namespace

void GameGAEvent::Event(const std::string& placement) {
    SDKManager::SentEventLog(placement);
    TorvikSeam::TorvikEvent(placement);
}

void GameGAEvent::Event(int world, const std::string& placement) {
    Event(WorldContext::Label(world) + ":" + placement);
}

void GameGAEvent::Event(const std::string& eventName, float value) {
    Event(eventName + ":" + AnalyticsNumber(value));
}

void GameGAEvent::AddResourcesEvent(const std::string& currency, float amount,
                                    const std::string& itemId) {
    SDKManager::AddResourcesEvent(currency, amount, itemId);
    if (itemId == ResourcesChannel::Scene_Money)
        Event(WorldContext::CurrentWorld(), ResourcesChannel::Scene_Money);
}

void GameGAEvent::DeleteResourcesEvent(const std::string& currency, float amount,
                                       const std::string& itemId) {
    SDKManager::DeleteResourcesEvent(currency, amount, itemId);
}

void GameGAEvent::GALogStart(int curLevel) {
    SDKManager::GALogStart(std::to_string(curLevel));
    TorvikSeam::TorvikEvent("Level_Start_" + std::to_string(curLevel));
}

void GameGAEvent::GALogComplete(int curLevel) {
    SDKManager::GALogComplete(std::to_string(curLevel));
    TorvikSeam::TorvikEvent("Level_Complete_" + std::to_string(curLevel));
}

void GameGAEvent::LevelComplete(int worldId) {
    TorvikSeam::TorvikEvent("world_" + std::to_string(worldId) + ":level_complete");
}

void GameGAEvent::GALogRewardAd(const std::string& curlevel, const std::string& placement) {
    SDKManager::GALogRewardAd(curlevel, placement);
    TorvikSeam::TorvikEvent("RewardAd:" + WorldText() + ":" + placement);
}

void GameGAEvent::GALogInterstitial(const std::string& curlevel, const std::string& placement) {
    SDKManager::GALogInterstitial(curlevel, placement);
    TorvikSeam::TorvikEvent("InterstitialAd:" + WorldText() + ":" + placement);
}

void GameGAEvent::RetainedEvent(int day) {
    if (day < 0 || day > kLastRetainedDay) return;
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const std::string key = PrefKeys::RetainedEvent(day);
    if (prefs.GetInt(key) == 1) return;
    prefs.SetInt(key, 1);
    const std::string name = "d" + std::to_string(day) + "__retained";
    LogMilestone(name);
    TorvikSeam::TorvikEvent(name);
}

void GameGAEvent::WatchRewardedAdEvent() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const int count = SaturatingIncrement(StoredNumber::ReadCount(PrefKeys::WatchRewardedAdCount));
    prefs.SetInt(PrefKeys::WatchRewardedAdCount, count);
    for (const int milestone : kWatchMilestones) {
        if (count != milestone) continue;
        const std::string key = PrefKeys::WatchRewardedEvent(count);
        if (prefs.GetInt(key) == 1) return;
        prefs.SetInt(key, 1);
        const std::string name = "watch_rewarded_" + std::to_string(count);
        LogMilestone(name);
        Event(name);
        TorvikSeam::TorvikEvent(name);
    }
}
