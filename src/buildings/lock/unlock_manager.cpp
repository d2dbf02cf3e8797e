/*
 * Answers which rows of the unlock track are open and how far a level is from the next one. The
 * flags live in a map filled once from the configuration and the preference store, and
 * SetUnlockData writes to both map and store. The level questions do not use these flags: they
 * compare the level with the loaded track, whose rows must be in ascending order of level. The
 * icon, model and name getters find a row's collection entry and return one field of it.
 */
#include "buildings/lock/unlock_manager.hpp"

#include <string>
#include <vector>

#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "engine/preference_store.hpp"
#include "framework/g.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"

namespace {

const std::vector<UnlockData>& Track() {
    // Static, so the returned reference stays valid when no game data is loaded.
    static const std::vector<UnlockData> none;
    return G::dc.gd ? G::dc.gd->unlockDataList : none;
}

}  // namespace

void UnlockManager::InitUnlockInformation(const GameData& data) {
    if (isInit) return;
    // A second call does nothing, even with other data, until Reset clears the mark.
    isInit = true;
    const engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    for (const UnlockData& row : data.unlockDatas)
        unlockDataDict[row.id] =
            row.order == 0 ||
            prefs.GetString(PrefKeys::UnlockFlag(std::to_string(row.id)), "false") == "true";
}

void UnlockManager::SetUnlockData(int id) {
    unlockDataDict[id] = true;
    // The same key and word that InitUnlockInformation reads back; the comparison there is exact.
    engine::PreferenceStore::Current().SetString(PrefKeys::UnlockFlag(std::to_string(id)), "true");
}

bool UnlockManager::IsAllUnlock(int level) {
    const std::vector<UnlockData>& track = Track();
    return track.empty() || level >= track.back().level;
}

std::optional<UnlockData> UnlockManager::GetUnlockDataFromLevel(int level) {
    // Strictly above: with rows at 5 and 10, level 5 already gives the row at 10.
    for (const UnlockData& row : Track())
        if (row.level > level) return row;
    return std::nullopt;
}

std::optional<std::pair<float, float>> UnlockManager::GetCurLevelUnlockProgress(int level) {
    const std::vector<UnlockData>& track = Track();
    // The end lies past 1, so UnlockPlane fills the bar and turns to its unlocked face.
    if (track.empty()) return std::pair{0.0f, 1.01f};
    for (std::size_t i = 0; i < track.size(); ++i) {
        if (track[i].level <= level) continue;
        if (track[i].needLevel <= 0) {
            Log::Warn("UnlockManager: unlock row " + std::to_string(track[i].id) +
                      " needs no level; no progress towards it");
            return std::nullopt;
        }
        const int previousLevel = i > 0 ? track[i - 1].level : 0;
        const float need = static_cast<float>(track[i].needLevel);
        // With the previous row at 5 and needLevel 5, level 7 gives 0.4 to 0.6. Without a previous
        // level the count starts at level 1: needLevel 4 and level 1 give 0 to 0.25.
        if (previousLevel != 0)
            return std::pair{(level - previousLevel) / need, (level - previousLevel + 1) / need};
        return std::pair{(level - 1) / need, level / need};
    }
    Log::Warn("没获取倒解锁进度");
    return std::nullopt;
}

std::optional<Collectionmsg> UnlockManager::GetUnlockData(const UnlockData& row) {
    const GameData* data = G::dc.gd.get();
    // Stays null for an unknown kind and also when no game data is loaded; both end in the warning
    // below.
    const std::map<int, Collectionmsg>* table = nullptr;
    if (data && row.typeName == UNLOCK_TYPE_1) table = &data->collectionCustomerDict;
    if (data && row.typeName == UNLOCK_TYPE_2) table = &data->collectionRelicsDict;
    if (!table) {
        Log::Warn("UnlockManager: unlock row " + std::to_string(row.id) +
                  " has the unknown kind \"" + row.typeName + "\"");
        return std::nullopt;
    }
    auto it = table->find(row.typeId);
    if (it == table->end()) {
        Log::Warn("UnlockManager: unlock row " + std::to_string(row.id) + " names the missing " +
                  row.typeName + " entry " + std::to_string(row.typeId));
        return std::nullopt;
    }
    return it->second;
}

std::string UnlockManager::GetUnlockDataIconName(const UnlockData& row) {
    const auto entry = GetUnlockData(row);
    return entry ? entry->icon : "";
}

namespace {

// The collection entry of the next row above `level`, when there is one.
std::optional<Collectionmsg> ReadyEntry(int level) {
    const auto row = UnlockManager::GetUnlockDataFromLevel(level);
    return row ? UnlockManager::GetUnlockData(*row) : std::nullopt;
}

}  // namespace

std::string UnlockManager::GetReadyUnlockModelName(int level) {
    const auto entry = ReadyEntry(level);
    return entry ? entry->model : "";
}

std::string UnlockManager::GetReadyUnlockDataIconName(int level) {
    const auto entry = ReadyEntry(level);
    return entry ? entry->icon : "";
}

std::string UnlockManager::GetReadyUnlockDataName(int level) {
    const auto entry = ReadyEntry(level);
    return entry ? entry->Name : "";
}

void UnlockManager::PrintUnlockData() {
    const std::string stars(57, '*');
    Log::Debug(stars);
    for (const auto& [id, unlocked] : unlockDataDict)
        Log::Debug(std::to_string(id) + "_" + (unlocked ? "True" : "False"));
    Log::Debug(stars);
}

void UnlockManager::Reset() {
    // The stored preferences are kept, so flags saved by SetUnlockData return with the next
    // InitUnlockInformation.
    isInit = false;
    unlockDataDict.clear();
}
