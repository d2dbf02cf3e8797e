/*
 * Reads the two kinds' rows from the world data and their counts from the preference store, and
 * turns counts into bar and scroll positions. Nothing is cached here, so each call sees the
 * current data and stored values. The claimed count doubles as the index of the next reward row.
 */
#include "rewards/collection_track.hpp"

#include <algorithm>

#include "data/data_center.hpp"
#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_star.hpp"

namespace collection {

namespace {

const GameData* Data() {
    return DataCenter::Instance().gd.get();
}

int StoredCount(const std::string& key) {
    return std::max(0, engine::PreferenceStore::Current().GetInt(key));
}

}  // namespace

const std::vector<Collectionmsg>& Entries(const std::string& kind) {
    // Static, so that the returned reference outlives the call.
    static const std::vector<Collectionmsg> none;
    const GameData* gd = Data();
    if (!gd) return none;
    if (kind == kCustomer) return gd->collectionCustomer;
    if (kind == kRelics) return gd->collectionRelics;
    return none;
}

const std::vector<CollectionRewards>& Rewards(const std::string& kind) {
    static const std::vector<CollectionRewards> none;
    const GameData* gd = Data();
    if (!gd) return none;
    if (kind == kCustomer) return gd->collectionCustomerRewards;
    if (kind == kRelics) return gd->collectionRelicsRewards;
    return none;
}

int CollectedCount(const std::string& kind) {
    return StoredCount(kind);
}

int ClaimedCount(const std::string& kind) {
    return StoredCount(PrefKeys::NowReward(kind));
}

bool NextRewardReachable(const std::string& kind) {
    const std::vector<CollectionRewards>& rows = Rewards(kind);
    const int next = ClaimedCount(kind);
    if (next >= static_cast<int>(rows.size())) return false;
    // With 2 claimed, the next reward is rows[2]; the floor of 0 in StoredCount keeps this index
    // from going negative.
    return CollectedCount(kind) >= rows[static_cast<std::size_t>(next)].conditionValue;
}

int StarsOfAllWorlds() {
    int stars = 0;
    for (int world = 1; world <= PrefKeys::WorldCount; ++world)
        stars += StoredStar(world);
    return stars;
}

float TrackFill(int collected, const std::vector<int>& conditions) {
    if (collected <= 0 || conditions.empty()) return 0;
    const auto n = static_cast<float>(conditions.size());
    // With conditions 10, 20, 40 and 15 collected, k is 1 and the fill is 2/3 x 15/20 = 0.5.
    for (std::size_t k = 0; k < conditions.size(); ++k)
        if (conditions[k] >= collected && conditions[k] > 0)
            return static_cast<float>(k + 1) / n * static_cast<float>(collected) /
                   static_cast<float>(conditions[k]);
    return 1;
}

float TrackScrollTarget(int claimed, int rewards) {
    if (claimed < 2 || rewards <= 0) return 0;
    // Leaves before the division by rewards - 2 below could hit 0. Further on, 4 claimed of 10
    // give 1/10 + 2/8 = 0.35.
    if (claimed == 2 || rewards <= 2) return 1.0f / static_cast<float>(rewards);
    return 1.0f / static_cast<float>(rewards) +
           static_cast<float>(claimed - 2) / static_cast<float>(rewards - 2);
}

}  // namespace collection
