#pragma once

// Recording stand-in for the game's analytics events. Until an analytics client exists every event
// is kept in a bounded log so that tests and the headless report can see what was sent.

#include <map>
#include <string>
#include <vector>

class GameGAEvent {
  public:
    struct Sent {
        // "Earn" or "Consume" (resource events), "Design", "Start", "Ad", "Business"
        std::string kind;
        std::string text;    // the currency (resource, business events), the ad action or the text
        float amount = 0;    // resource or business amount or design value
        std::string itemId;  // the channel of a resource event, a product id, an ad's placement
    };

    // A resource source event: `amount` of `currency` earned through `itemId`.
    static void AddResourcesEvent(const std::string& currency, float amount,
                                  const std::string& itemId);
    // A resource sink event: `amount` of `currency` spent through `itemId`.
    static void DeleteResourcesEvent(const std::string& currency, float amount,
                                     const std::string& itemId);
    // A design event with the text `placement`.
    static void Event(const std::string& placement);
    // A design event "World_" + world + ":" + placement.
    static void Event(int world, const std::string& placement);
    // A design event with the text `placement` and a value.
    static void Event(const std::string& placement, float value);

    // A retention milestone: `day` days after the first launch, sent once per installation as
    // "d" + day + "__retained"; nothing for a day outside 0 to 7.
    static void RetainedEvent(int day);

    // The start of the game (level 0) or of a world, sent once per level.
    static void GALogStart(int level);
    // The completion of a world, sent once per world by the star bar.
    static void GALogComplete(int level);

    // A rewarded ad or an interstitial shown at `placement`: an "Ad" event "Show".
    static void GALogRewardAd(const std::string& curlevel, const std::string& placement);
    static void GALogInterstitial(const std::string& curlevel, const std::string& placement);

    // ---- inspection ----
    static const std::vector<Sent>& SentEvents();
    // The resource events of one kind ("Earn" or "Consume") and currency since the last Clear,
    // counted and summed by channel; unlike the log, nothing is dropped.
    struct Tally {
        long long events = 0;
        double amount = 0;
    };
    static std::map<std::string, Tally> Totals(const std::string& kind,
                                               const std::string& currency);
    static void Clear();

  private:
    friend class SDKManager;
    static void Record(Sent sent);
};
