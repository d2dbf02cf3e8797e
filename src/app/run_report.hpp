#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "sdk/game_ga_event.hpp"
#include "venues/visit_tally.hpp"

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
    std::map<std::string, long long> servedByVenue;       // services given, paid or free
    std::map<std::string, long long> paidZeroByVenue;     // services given for nothing
    std::map<std::string, long long> finishedByDisposal;  // rites: "burial", "cremation", "sea"
    long long angryOnRoad = 0;       // cars that left the arrival road in anger
    long long angryAtReception = 0;  // customers who left the reception queue angry
    long long tipsLeft = 0;          // tips dropped in the vault by departing customers
    long long tipsCollected = 0;     // collections of the vault's box
    long long flowersSold = 0;       // the flower stand's services
    std::map<std::string, long long> incomeByVenue;  // money earned, by venue or source
    RunBalances start;                               // when the world's controller started
    RunBalances end;                                 // when the run quit
    std::size_t peakActors = 0;
    std::size_t peakObjects = 0;
    std::uint64_t savedStateChecksum = 0;  // fingerprint of the saved game after the quit
};

// Adds the money earned through each channel, summed as the game's resource events report it: a
// channel "vip_x" counts for x, and a service venue's channel for that venue.
void AddIncome(RunReport& report, const std::map<std::string, GameGAEvent::Tally>& byChannel);
// Adds what the visits did, as the venues counted it where it happened.
void AddVisits(RunReport& report, const VisitCounts& visits);

// The report as one JSON object (two-space indented, keys in a fixed order).
std::string ReportJson(const RunReport& report);
// A few lines for a person: the world, the time, customers, services, money and balances.
std::string ReportSummary(const RunReport& report);
