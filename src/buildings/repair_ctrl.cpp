/*
 * Keeps the list of restore points, updates them when missions, stars or upgrade values change,
 * and gives each a rank within its building. Registration ranks and initialises a point, then
 * lists it only if it is active; events reach the listed points that ask for that kind of limit.
 * Ranks come from a scan of the scene, cached by instance id, so they do not depend on the order
 * of registration.
 */
#include "buildings/repair_ctrl.hpp"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "buildings/restore_point.hpp"
#include "engine/engine.hpp"
#include "framework/game_event_key.hpp"
#include "framework/listener_keys.hpp"

namespace {

constexpr std::uint32_t kKeys[] = {GameEventKey::SceneStarUpdate, GameEventKey::MissionFinish,
                                   GameEventKey::UpgradeValueUpdate};

// Where an object stands in the scene: the name and sibling place of it and of each parent, from
// the root down.
std::vector<std::pair<std::string, int>> ScenePath(const engine::Transform& transform) {
    std::vector<std::pair<std::string, int>> path;
    for (const engine::Transform* t = &transform; t; t = t->parent())
        path.emplace_back(t->gameObject().name(), t->GetSiblingIndex());
    // Collected from the object upwards, so it is turned round to compare from the root.
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

void RepairCtrl::IninValue() {
    AttachListenerToKeys(*this, kKeys);
}

bool RepairCtrl::HandleEvent(std::uint32_t key, const EventPayload& /*payload*/) {
    // Each key stands for one kind of limit; the points decide through IsNeedUpdate whether it
    // concerns them.
    if (key == GameEventKey::MissionFinish) UpdateRepairPoints(RepairLimitType::Mission);
    if (key == GameEventKey::UpgradeValueUpdate) UpdateRepairPoints(RepairLimitType::UpgradeValue);
    if (key == GameEventKey::SceneStarUpdate) UpdateRepairPoints(RepairLimitType::Star);
    return true;
}

void RepairCtrl::UpdateRepairPoints(RepairLimitType limit) {
    // A copy: a point's update may switch another point's marker, never the list, but a handler
    // run meanwhile might.
    const std::vector<engine::Ref<RestorePoint>> points = restorePoints;
    for (const engine::Ref<RestorePoint>& ref : points)
        if (RestorePoint* point = ref.get(); point && point->IsNeedUpdate(limit))
            point->UpdateStatus();
}

void RepairCtrl::RegisteredRestorePoint(RestorePoint& point) {
    const bool known = std::any_of(restorePoints.begin(), restorePoints.end(),
                                   [&point](const auto& p) { return p.get() == &point; });
    if (known) return;
    // InitValue runs before the active check, so a point it leaves inactive is not listed.
    point.InitValue(RankInBuilding(point));
    if (!point.isActiveAndEnabled()) return;
    restorePoints.emplace_back(&point);
}

void RepairCtrl::CancleRestorePoint(RestorePoint& point) {
    // Also sweeps out references to points that no longer exist.
    std::erase_if(restorePoints,
                  [&point](const engine::Ref<RestorePoint>& p) { return !p || p.get() == &point; });
}

std::vector<engine::Ref<RestorePoint>> RepairCtrl::PointsOfBuilding(BuildingType type) const {
    std::vector<engine::Ref<RestorePoint>> points;
    for (const engine::Ref<RestorePoint>& ref : restorePoints)
        if (const RestorePoint* point = ref.get(); point && point->buildingType == type)
            points.push_back(ref);
    return points;
}

bool RepairCtrl::IsCanShowRepairPoint(BuildingType type) const {
    const std::vector<engine::Ref<RestorePoint>> points = PointsOfBuilding(type);
    // True when no listed point of the building is showing, which includes a building with no
    // listed points.
    return std::none_of(points.begin(), points.end(), [](const auto& ref) {
        const RestorePoint* point = ref.get();
        return point && point->IsShowPoint();
    });
}

int RepairCtrl::RankInBuilding(const RestorePoint& point) {
    // A point missing from the cache, such as one created after the last scan, causes a new scan.
    // If that does not find it either, its rank is 0.
    if (!ranks.contains(point.GetInstanceID())) RankScenePoints();
    const auto it = ranks.find(point.GetInstanceID());
    return it == ranks.end() ? 0 : it->second;
}

void RepairCtrl::RankScenePoints() {
    struct Placed {
        BuildingType building;
        std::vector<std::pair<std::string, int>> path;
        std::int64_t id;
        bool operator<(const Placed& other) const {
            // Paths compare from the root down, name before sibling index, and names compare as
            // text, so "Point10" comes before "Point2". The instance id settles equal paths.
            return std::tie(building, path, id) < std::tie(other.building, other.path, other.id);
        }
    };
    std::vector<Placed> placed;
    for (const RestorePoint* point : engine::FindObjectsOfType<RestorePoint>(true))
        placed.push_back(
            {point->buildingType, ScenePath(point->transform()), point->GetInstanceID()});
    std::sort(placed.begin(), placed.end());
    // All ranks are rebuilt, so a new scan can renumber points ranked earlier.
    ranks.clear();
    int rank = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // The sort puts the points of one building side by side, so counting restarts at each
        // change: buildings A, A, B give 0, 1, 0.
        rank = i > 0 && placed[i].building == placed[i - 1].building ? rank + 1 : 0;
        ranks[placed[i].id] = rank;
    }
}
