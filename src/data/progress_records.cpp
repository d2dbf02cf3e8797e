/*
 * Turns type names read as text into enum values, builds the repair lookups and stores star
 * levels. The OnAfterRead methods expect the text and array members to be filled already. The
 * repair lookups search maps built from those arrays, not the arrays themselves, and copy the
 * record they find into the caller's object.
 */
#include "data/progress_records.hpp"

#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_star.hpp"

ResourcesUsed::ResourcesUsed(ResourcesType type, int value)
    : resourceTypeStr(ResourcesTypeName(type)), useValue(value), resourceType(type) {}

ResourcesUsed::ResourcesUsed(const std::string& type) : resourceTypeStr(type) {
    OnAfterRead();
}

// Resets the type first, so reading again with an empty name gives None instead of the earlier
// type.
void ResourcesUsed::OnAfterRead() {
    resourceType = ResourcesType::None;
    if (!resourceTypeStr.empty())
        ParseResourcesType(resourceTypeStr, resourceType, "ResourcesUsed");
}

void ResourcesReward::OnAfterRead() {
    resourceType = ResourcesType::None;
    if (!resourceTypeStr.empty())
        ParseResourcesType(resourceTypeStr, resourceType, "ResourcesReward");
}

void TreasureChestData::OnAfterRead() {
    if (!chestTypeStr.empty()) ParseChestType(chestTypeStr, chestType, "TreasureChestData");
}

void ChestItem::OnAfterRead() {
    ParseChestItemType(chestItemType, itemType, "ChestItem");
}

void ChestBlacklist::OnAfterRead() {
    ParseChestType(chestTypeStr, chestType, "ChestBlacklist");
}

bool ChestBlacklist::ToJsonText(const ChestBlacklist&, std::string& error) {
    error = "ChestBlacklist: writing as JSON is not implemented";
    engine::LogError(error);
    return false;
}

void RepairTable::OnAfterRead() {
    byId_.clear();
    byBuilding_.clear();
    for (const RepairPointData& point : repairPoints) {
        // A repeated id keeps the last point here, while the list for the building below keeps
        // both.
        byId_[point.id] = point;
        byBuilding_[point.buildingId].push_back(point);
    }
}

bool RepairTable::TyyGetRepairPointMsg(int id, RepairPointData& out) const {
    auto it = byId_.find(id);
    if (it == byId_.end()) return false;
    out = it->second;
    return true;
}

bool RepairTable::TryGetRepairPointMsg(BuildingType type, int rank, RepairPointData& out) const {
    auto it = byBuilding_.find(static_cast<int>(type));
    if (it == byBuilding_.end() || it->second.empty() || rank < 0) return false;
    // With three points, rank 5 gives 5 % 3 = 2, the third point. The checks above rule out a zero
    // divisor and a negative rank.
    out = it->second[static_cast<std::size_t>(rank) % it->second.size()];
    return true;
}

void RepairEvent::OnAfterRead() {
    if (!limitType.empty()) ParseRepairLimitType(limitType, m_limitType, "RepairEvent");
}

void RepairEventTable::Init() {
    byId_.clear();
    for (const RepairEvent& e : repairEvents)
        byId_[e.id] = e;
    isInit = true;
}

bool RepairEventTable::TryGetRepairEvent(int id, RepairEvent& out) {
    if (!isInit) Init();
    auto it = byId_.find(id);
    if (it == byId_.end()) return false;
    out = it->second;
    return true;
}

void SceneSpeedData::SetScene_level(int SceneID, int level) {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    prefs.SetInt(PrefKeys::SceneStar(SceneID), level);
    long long sum = 0;
    // Adds indexes 0 to 9 after the new level is stored; a SceneID outside that range is saved but
    // not passed to StoredStar.
    for (int n = 0; n <= 9; ++n)
        sum += StoredStar(n);
    prefs.SetInt(PrefKeys::StarAll, static_cast<int>(sum));
}
