#pragma once

#include <map>
#include <string>

#include "framework/process_static.hpp"

// What the customers' visits did since the last Clear, counted where it happens rather than read
// from the channel that paid for it: a rite is counted by the venue that performs it, a ride by
// the form of the vehicle, a service by its venue whether it paid or was free. The headless
// run's report reads it.
struct VisitCounts {
    std::map<std::string, long long> served;    // services given, by venue, paid or free
    std::map<std::string, long long> paidZero;  // of those, the ones that paid nothing
    std::map<std::string, long long> finished;  // rites finished: "burial", "cremation", "sea"
    long long angryOnRoad = 0;                  // cars that left the arrival road in anger
    long long angryAtReception = 0;             // customers who left the reception queue angry
    long long tipsLeft = 0;                     // tips departing customers dropped in the vault
    long long tipsCollected = 0;                // collections of the vault's box
};

class VisitTally {
  public:
    // Report names of the venues that serve (the keys of `served`).
    static constexpr const char* Parking = "parking";
    static constexpr const char* Reception = "reception";
    static constexpr const char* FlowerStand = "flower_stand";  // a flower sold
    static constexpr const char* Church = "church";
    static constexpr const char* Morgue = "morgue";
    static constexpr const char* Lounge = "lounge";
    static constexpr const char* Cemetery = "cemetery";
    static constexpr const char* Memorial = "memorial";
    static constexpr const char* Crematorium = "crematorium";
    static constexpr const char* CrematoriumLounge = "crematorium_lounge";
    static constexpr const char* Columbarium = "columbarium";
    static constexpr const char* Shuttle = "shuttle";
    static constexpr const char* Carriage = "carriage";
    static constexpr const char* CemeteryBus = "cemetery_bus";
    static constexpr const char* SaluteStand = "salute_stand";
    static constexpr const char* ArcherTower = "archer_tower";
    // The rites (the keys of `finished`).
    static constexpr const char* Burial = "burial";
    static constexpr const char* Cremation = "cremation";
    static constexpr const char* Sea = "sea";

    // One service of `venue` given for `amount` (0 or less: free).
    static void Served(const std::string& venue, long long amount);
    static void Finished(const std::string& rite) { ++counts.value().finished[rite]; }

    static VisitCounts& Counts() { return counts; }
    static void Clear() { counts = VisitCounts{}; }

  private:
    static inline ProcessStatic<VisitCounts> counts;
};
