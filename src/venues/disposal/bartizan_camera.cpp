// The camera views of the archer tower and the upgrade effect points of its archers.

#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "framework/log.hpp"
#include "venues/disposal/bartizan.hpp"

namespace {

// The venue view is a world position and is used as it stands, while the other vectors here are
// added to a point that the method picks.
const engine::Vector3 kVenueView{55, 20, -87};  // a fixed point over the quay
constexpr float kVenueSize = 28;
const engine::Vector3 kSpeedView{-20, 20, 22};        // from the camera point
const engine::Vector3 kSpeedGuideView{-12, 20, 14};   // from the camera point
const engine::Vector3 kArcherView{-14, 20, 14};       // from an upgrade point
const engine::Vector3 kArcherCloseView{-16, 20, 16};  // from the upgrade point of a data id
constexpr float kArcherSize = 18, kArcherCloseSize = 15;

}  // namespace

bool Bartizan::TryGetUpgradeFxPosition(int dataid, engine::Vector3& position) const {
    return UpgradeFxPosition(upgradePointList, dataid, position);
}

// Every path returns true: an unknown unit key leaves the target at the origin with BackViewSize.
// The venue and speed views are kept in lastTargetPosition for a later Back request; the archer
// views are not, so Back skips over them.
bool Bartizan::TryGetCameraPosition(int unitKey, int dataId, engine::Vector3& target, float& size,
                                    CallBack<>& finish) {
    target = {};
    size = CameraView::BackViewSize;
    const auto stored = [this, &target](engine::Vector3 at) {
        target = at;
        lastTargetPosition = at;
        return true;
    };
    const engine::Vector3 look =
        cameraOffsetPoint ? cameraOffsetPoint->position() : transform().position();
    if (unitKey == GameDataID::Bartizan) {
        // Back restores the stored position but keeps BackViewSize, not the size that view had.
        if (dataId == CameraView::Back) {
            target = lastTargetPosition;
            return true;
        }
        if (dataId != CameraView::Overview && dataId != CameraView::Guide) return true;
        size = kVenueSize;
        // The guide is aimed at the camera point, although the camera itself goes to the fixed
        // venue view.
        if (dataId == CameraView::Guide)
            CameraView::GuideTo(finish, GameDataID::Bartizan, look, GameDataID::Bartizan);
        return stored(kVenueView);
    }
    if (unitKey == GameDataID::PortBartizanSpeed) {
        if (dataId != CameraView::Guide) {
            size = 32;
            return stored(look + kSpeedView);
        }
        size = 24;
        CameraView::GuideTo(
            finish, GameDataID::Bartizan, look,
            CameraView::GuideId(GameDataID::Bartizan, GameDataID::PortBartizanSpeed));
        return stored(look + kSpeedGuideView);
    }
    if (unitKey != GameDataID::PortBartizanCount) return true;

    // The first upgrade point is the fallback for each archer request below. With no points, or an
    // empty first slot, the venue's own position stands in.
    const BuildId* first = upgradePointList.empty() ? nullptr : &upgradePointList.front();
    const engine::Vector3 firstAt =
        first && first->build ? first->build->position() : transform().position();
    if (!first) Log::Warn("Bartizan '" + gameObject().name() + "' has no upgrade points");
    size = kArcherSize;
    target = firstAt + kArcherView;
    // The first point in list order whose unit is at level 0 wins. Once all are above 0, the view
    // stays on the first archer and no guide is set.
    if (dataId == CameraView::NextUnlock) {
        for (const BuildId& point : upgradePointList)
            if (point.build && BuildingLevelData::GetLevelByDataID(point.unitId) == 0) {
                target = point.build->position() + kArcherView;
                CameraView::GuideTo(finish, GameDataID::Bartizan, point.build->position(),
                                    point.unitId, true);
                break;
            }
    } else if (dataId == CameraView::MaxLevel) {
        const int highest = BuildingLevelData::GetMaxLvDataIdInUnit(GameDataID::PortBartizanCount);
        if (const engine::Transform* point = FindBuild(upgradePointList, highest)) {
            target = point->position() + kArcherView;
            // An id of 0 or less may still move the view, but gets no guide.
            if (highest > 0)
                CameraView::GuideTo(finish, GameDataID::Bartizan, point->position(), highest, true);
        }
    } else if (dataId != CameraView::Guide) {
        // An id without a point keeps the wider view of the first archer, size 18 instead of 15.
        if (const engine::Transform* point = FindBuild(upgradePointList, dataId)) {
            target = point->position() + kArcherCloseView;
            size = kArcherCloseSize;
        }
    }
    return true;
}
