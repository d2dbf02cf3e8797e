#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "data/enums.hpp"
#include "engine/object.hpp"
#include "framework/logic_interfaces.hpp"
#include "framework/singleton.hpp"

class RestorePoint;

// The registry of the repair points of the loaded world. Points register when they start or are
// enabled again and leave when they are disabled; the controller re-checks the waiting points when
// the world's stars, the upgrade value or the missions change, and keeps at most one marker per
// building.
class RepairCtrl : public Singleton<RepairCtrl>, public IEventListener {
  public:
    std::vector<engine::Ref<RestorePoint>> restorePoints;

    // Attaches to the scene's events 123 (stars), 109 (missions) and 125 (upgrade value); called
    // at every world start, as the event bus belongs to the scene.
    void IninValue();
    // 109 re-checks the points waiting on a mission, 125 those on the upgrade value, 123 those on
    // stars.
    bool HandleEvent(std::uint32_t key, const EventPayload& payload) override;
    int GetListenerPriority(std::uint32_t /*key*/) override { return 0; }

    // Starts the point's chain at its rank and adds it; a point already registered, or one that
    // switched itself off for want of a row, is not added.
    void RegisteredRestorePoint(RestorePoint& point);
    void CancleRestorePoint(RestorePoint& point);
    // The registered points of the building.
    std::vector<engine::Ref<RestorePoint>> PointsOfBuilding(BuildingType type) const;
    // No registered point of the building shows its marker.
    bool IsCanShowRepairPoint(BuildingType type) const;

  private:
    void UpdateRepairPoints(RepairLimitType limit);
    // The point's place among the scene's points of its building, ordered by their scene paths
    // (names from the root down, then sibling places): the rank of the row it takes, the same
    // whichever point starts first. The scene's points are ranked together when one not ranked
    // yet asks.
    int RankInBuilding(const RestorePoint& point);
    void RankScenePoints();

    std::unordered_map<std::int64_t, int> ranks;  // by the points' instance ids
};
