#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "sdk/game_ga_event.hpp"

// The balances of the player at one moment of a run.
struct RunBalances {
    long long money = 0;
    long long diamonds = 0;
    long long coins = 0;
    long long tickets = 0;
};

// What one headless run did, as its JSON report and its short summary show it.
struct RunReport {
    int world = 0;  // the world played; 0 when no world scene started
    double gameSeconds = 0;
    double wallSeconds = 0;
    long long frames = 0;
    long long customersSpawned = 0;
    std::map<std::string, long long> servedByVenue;       // services paid, by venue
    std::map<std::string, long long> finishedByDisposal;  // "burial", "cremation", "sea"
    std::map<std::string, long long> incomeByVenue;       // money earned, by venue or source
    RunBalances start;                                    // when the world's controller started
    RunBalances end;                                      // when the run quit
    std::size_t peakActors = 0;
    std::size_t peakObjects = 0;
    std::uint64_t savedStateChecksum = 0;  // fingerprint of the saved game after the quit
};

// Adds the money earned through each channel, counted and summed as the game's resource events
// report it: a channel "vip_x" counts for venue x, and each payment of a service venue's channel
// is one service (the last venue of a disposal finishes it).
void AddIncome(RunReport& report, const std::map<std::string, GameGAEvent::Tally>& byChannel);

// The report as one JSON object (two-space indented, keys in a fixed order).
std::string ReportJson(const RunReport& report);
// A few lines for a person: the world, the time, customers, services, money and balances.
std::string ReportSummary(const RunReport& report);
