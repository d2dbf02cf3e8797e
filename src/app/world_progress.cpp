/*
 * Tells a new player's world from one that already holds progress, so that a lost or damaged guide
 * flag does not clear a saved game. StartsAsNewPlayer trusts the finished flag first; otherwise
 * Find looks for money, levels and missions, and Describe and DescribeFlag word the warning.
 */
#include "app/world_progress.hpp"

#include "buildings/building_level_data.hpp"
#include "engine/preference_store.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "progression/mission_mgr.hpp"

namespace {

constexpr int kGuideFinished = 1;

// How the guide flag reads when it is not the finished value.
std::string DescribeFlag(const engine::PreferenceStore& prefs, const std::string& key) {
    if (!prefs.HasKey(key)) return "missing";
    // A stored int reads the same with either default, while a value that cannot be read as an int
    // gives back the defaults 0 and 1, which differ.
    const int asZero = prefs.GetInt(key, 0);
    if (asZero != prefs.GetInt(key, 1)) return "not an int";  // a value of another type
    return "the unexpected value " + std::to_string(asZero);
}

}  // namespace

WorldProgress WorldProgress::Find(int world) {
    WorldProgress found;
    found.money = engine::PreferenceStore::Current().HasKey(PrefKeys::Money(world));
    found.levels = BuildingLevelData::CountSavedLevels(world);
    found.missions = MissionMgr::HasSave(world);
    return found;
}

std::string WorldProgress::Describe() const {
    std::string text;
    const auto add = [&text](const std::string& part) {
        text += (text.empty() ? "" : ", ") + part;
    };
    if (money) add("money");
    if (levels > 0) add(std::to_string(levels) + " saved levels");
    if (missions) add("missions");
    return text;
}

bool StartsAsNewPlayer(int world) {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const std::string key = PrefKeys::NewbieGuide(world);
    if (prefs.GetInt(key) == kGuideFinished) return false;
    const WorldProgress progress = WorldProgress::Find(world);
    if (!progress.Any()) return true;
    Log::Warn("World " + std::to_string(world) + ": the guide flag '" + key + "' is " +
              DescribeFlag(prefs, key) + " but the store holds the world's " + progress.Describe() +
              "; kept, no new-player set-up, the flag is stored as 1");
    // With the flag repaired, the next call returns at the first test and neither searches the
    // store nor warns again.
    prefs.SetInt(key, kGuideFinished);
    return false;
}
