#pragma once

#include <string>
#include <vector>

#include "data/progress_records.hpp"

// The collection book's two kinds ("Customer", "Relics") with their entry rows, reward tracks and
// stored counts, and the arithmetic of a track's bar and scroll.
namespace collection {

inline constexpr const char* kCustomer = "Customer";
inline constexpr const char* kRelics = "Relics";

// The entry rows and the reward rows of a kind; empty for another kind or without world data.
const std::vector<Collectionmsg>& Entries(const std::string& kind);
const std::vector<CollectionRewards>& Rewards(const std::string& kind);

// The stored number of collected entries and of claimed rewards of a kind, never below 0.
int CollectedCount(const std::string& kind);
int ClaimedCount(const std::string& kind);

// The kind's track has a next reward and the collected count reaches its condition.
bool NextRewardReachable(const std::string& kind);

// The stars of every world, as the "Star" unlocks count them.
int StarsOfAllWorlds();

// The bar's fill for `collected` entries on a track whose markers have `conditions`: 0 for none;
// otherwise (k / N) x (collected / cond_k) with k the first marker whose condition reaches the
// count; full past the last marker.
float TrackFill(int collected, const std::vector<int>& conditions);

// The horizontal scroll target of a track of `rewards` markers with `claimed` rewards claimed.
float TrackScrollTarget(int claimed, int rewards);

}  // namespace collection
