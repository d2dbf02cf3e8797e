#include "buildings/repair_ctrl.hpp"

#include <algorithm>

#include "buildings/restore_point.hpp"
#include "framework/game_event_key.hpp"
#include "framework/logic_node_mgr.hpp"

namespace {

constexpr std::uint32_t kKeys[] = {GameEventKey::SceneStarUpdate, GameEventKey::MissionFinish,
                                   GameEventKey::UpgradeValueUpdate};

void Erase(std::vector<engine::Ref<RestorePoint>>& list, const RestorePoint& point) {
    std::erase_if(list,
                  [&point](const engine::Ref<RestorePoint>& p) { return !p || p.get() == &point; });
}

}  // namespace

void RepairCtrl::IninValue() {
    LogicNodeMgr& bus = LogicNodeMgr::Instance();
    for (std::uint32_t key : kKeys)
        bus.AttachListener(key, this);
}

bool RepairCtrl::HandleEvent(std::uint32_t key, const EventPayload& /*payload*/) {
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
    point.InitValue();
    if (!point.isActiveAndEnabled()) return;
    restorePoints.emplace_back(&point);
    buildingRepairDic[point.buildingType].emplace_back(&point);
}

void RepairCtrl::CancleRestorePoint(RestorePoint& point) {
    Erase(restorePoints, point);
    if (auto it = buildingRepairDic.find(point.buildingType); it != buildingRepairDic.end())
        Erase(it->second, point);
}

bool RepairCtrl::IsCanShowRepairPoint(BuildingType type) const {
    auto it = buildingRepairDic.find(type);
    if (it == buildingRepairDic.end()) return true;
    return std::none_of(it->second.begin(), it->second.end(), [](const auto& p) {
        const RestorePoint* point = p.get();
        return point && point->IsShowPoint();
    });
}
