/*
 * Keeps analytics events in process memory, in a length-capped log and in running tallies for
 * resource events. The public senders shape a Sent and pass it to Record, which updates both
 * stores. Neither store has a lock, so senders and readers must not overlap across threads.
 * RetainedEvent also leaves a flag in the preference store, which Clear does not touch.
 */
#include "sdk/game_ga_event.hpp"

#include <cstddef>
#include <tuple>

#include "engine/log.hpp"
#include "engine/preference_store.hpp"

namespace {
constexpr std::size_t kMaxKept = 1000;  // oldest dropped beyond this

std::vector<GameGAEvent::Sent>& Log() {
    static std::vector<GameGAEvent::Sent> sent;
    return sent;
}

// Kind, currency and channel of a resource event -> its tally.
using TallyKey = std::tuple<std::string, std::string, std::string>;
std::map<TallyKey, GameGAEvent::Tally>& Tallies() {
    static std::map<TallyKey, GameGAEvent::Tally> tallies;
    return tallies;
}
}  // namespace

void GameGAEvent::Record(Sent sent) {
    if (sent.kind == "Earn" || sent.kind == "Consume") {
        // A new key starts from a zeroed tally: earning 5 and then 7 of one currency through one
        // channel gives events 2, amount 12. This must come before the log step, which moves
        // `sent` away.
        Tally& tally = Tallies()[{sent.kind, sent.text, sent.itemId}];
        ++tally.events;
        tally.amount += sent.amount;
    }
    std::vector<Sent>& log = Log();
    // Makes room first, so the log never exceeds the cap: event 1001 pushes out event 1.
    if (log.size() >= kMaxKept) log.erase(log.begin());
    log.push_back(std::move(sent));
}

void GameGAEvent::AddResourcesEvent(const std::string& currency, float amount,
                                    const std::string& itemId) {
    Record({"Earn", currency, amount, itemId});
}

void GameGAEvent::DeleteResourcesEvent(const std::string& currency, float amount,
                                       const std::string& itemId) {
    Record({"Consume", currency, amount, itemId});
}

void GameGAEvent::Event(const std::string& placement) {
    Record({"Design", placement, 0, ""});
}

void GameGAEvent::RetainedEvent(int day) {
    if (day < 0 || day > 7) return;
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const std::string key = "RetainedEvent_" + std::to_string(day);
    // Each day has its own flag, so day 3 does not block day 1. Day 1 uses the key
    // "RetainedEvent_1" and sends "d1__retained".
    if (prefs.GetInt(key) == 1) return;
    prefs.SetInt(key, 1);
    const std::string name = "d" + std::to_string(day) + "__retained";
    engine::LogInfo("Event =========> RetainedEvent:: " + name);
    Record({"Design", name, 0, ""});
}

void GameGAEvent::Event(const std::string& placement, float value) {
    Record({"Design", placement, value, ""});
}

// Unlike RetainedEvent, this keeps no flag: a repeated call records another event.
void GameGAEvent::GALogStart(int level) {
    Record({"Start", std::to_string(level), static_cast<float>(level), ""});
}

void GameGAEvent::GALogComplete(int level) {
    Record({"Complete", std::to_string(level), static_cast<float>(level), ""});
}

void GameGAEvent::Event(int world, const std::string& placement) {
    Event("World_" + std::to_string(world) + ":" + placement);
}

// Refers to the live log, so later events and Clear change what the caller sees; copy it to keep a
// snapshot.
const std::vector<GameGAEvent::Sent>& GameGAEvent::SentEvents() {
    return Log();
}

std::map<std::string, GameGAEvent::Tally> GameGAEvent::Totals(const std::string& kind,
                                                              const std::string& currency) {
    std::map<std::string, Tally> byChannel;
    // With kind and currency fixed, each channel occurs once, so no tally overwrites another; no
    // match gives an empty map.
    for (const auto& [key, tally] : Tallies())
        if (std::get<0>(key) == kind && std::get<1>(key) == currency)
            byChannel[std::get<2>(key)] = tally;
    return byChannel;
}

void GameGAEvent::Clear() {
    Log().clear();
    Tallies().clear();
}

void GameGAEvent::GALogRewardAd(const std::string& /*curlevel*/, const std::string& placement) {
    Record({"Ad", "Show", 0, placement});
}

void GameGAEvent::GALogInterstitial(const std::string& /*curlevel*/, const std::string& placement) {
    Record({"Ad", "Show", 0, placement});
}
