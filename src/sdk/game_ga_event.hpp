#pragma once

// The game's own vocabulary of analytics events, the one entry through which game code sends
// them: each goes to the analytics client (through `SDKManager`), to the publisher SDK as a named
// event, or to both. Names are pieces joined with ":", numbers in them written in decimal
// (`AnalyticsNumber` for fractional values, the same text for both). The current world is that
// of the live world scene (1 outside one).

#include <map>
#include <string>
#include <vector>

#include "sdk/analytics_log.hpp"

class GameGAEvent {
  public:
    static constexpr const char* ADD_DIRECTOR = "add_directorCard";
    static constexpr const char* UNLOCK_DIRECTOR = "unlock_director";
    static constexpr const char* UPGRADE_DIRECTOR = "upgrade_director";
    static constexpr const char* MISSION = "mission";
    static constexpr const char* DIRECTOR_PANEL = "director_panel";
    static constexpr const char* CHEST = "chest";
    static constexpr const char* MUNICIPAL = "municipal";
    static constexpr const char* HANDBOOK = "handbook";
    static constexpr const char* SkipNewBie = "skipnewbie";

    // The design event `placement` and the publisher event of the same name.
    static void Event(const std::string& placement);
    // Both, named "World_" + world + ":" + placement.
    static void Event(int world, const std::string& placement);
    // Both, named eventName + ":" + the value (the value is part of the name).
    static void Event(const std::string& eventName, float value);

    // Resource events: `amount` of `currency` earned or spent through `itemId`. Money credited
    // through "scene_money" is also the event "scene_money" of the current world.
    static void AddResourcesEvent(const std::string& currency, float amount,
                                  const std::string& itemId);
    static void DeleteResourcesEvent(const std::string& currency, float amount,
                                     const std::string& itemId);

    // Progression start or completion of `curLevel`, and the publisher's "Level_Start_" or
    // "Level_Complete_" + level.
    static void GALogStart(int curLevel);
    static void GALogComplete(int curLevel);
    // The publisher event "world_" + worldId + ":level_complete".
    static void LevelComplete(int worldId);
    // The ad's analytics event, and the publisher's "RewardAd:" or "InterstitialAd:" + current
    // world + ":" + placement.
    static void GALogRewardAd(const std::string& curlevel, const std::string& placement);
    static void GALogInterstitial(const std::string& curlevel, const std::string& placement);

    // A retention milestone: `day` (0 to 7) whole local calendar days after the first launch,
    // sent to the publisher once per installation as "d" + day + "__retained".
    static void RetainedEvent(int day);
    // Counts a watched rewarded ad; the 5th, 10th and 15th are sent once each as
    // "watch_rewarded_" + count, to both and once more to the publisher.
    static void WatchRewardedAdEvent();

    // ---- inspection (the local event log) ----
    using Sent = AnalyticsLog::Entry;
    using Tally = AnalyticsLog::Tally;
    static const std::vector<Sent>& SentEvents() { return AnalyticsLog::Entries(); }
    static std::map<std::string, Tally> Totals(const std::string& kind,
                                               const std::string& currency) {
        return AnalyticsLog::Totals(kind, currency);
    }
    static void Clear() { AnalyticsLog::Clear(); }
};
