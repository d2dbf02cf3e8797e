// The camera views of the furnaces and the upgrade tip of a furnace still to buy.

#include <string>

#include "buildings/building_level_data.hpp"
#include "framework/log.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/disposal/cremation.hpp"

namespace {

const engine::Vector3 kVenueView{-20.6f, 20, 20.4f};  // from the camera point
const engine::Vector3 kTimeView{-22.6f, 20, 22.4f};   // from the camera point
const engine::Vector3 kFurnaceView{-16.6f, 20, 17};   // from a furnace slot
const engine::Vector3 kVenueHint{-8, 0, -0.5f};       // from the camera point

bool IsTimeUnit(int unitKey) {
    return unitKey == 1802 || unitKey == 1803 || unitKey == 1804;
}

bool IsTimeDataId(int dataId) {
    return dataId == Cremation::kBurnTimeDataId || dataId == Cremation::kTidyTimeDataId ||
           dataId == Cremation::kCoolTimeDataId;
}

}  // namespace

bool Cremation::TryGetTipPosition(int unitID, int dataId, engine::Vector3& position) const {
    if (unitID != kFurnaceUnit) return false;
    for (const BuildId& slot : buildIds) {
        if (slot.unitId != dataId || !slot.build) continue;
        if (BuildingLevelData::GetLevelByDataID(dataId) != 0) return false;
        const engine::Transform* mouth = slot.build->Find("StoveSeat");
        if (!mouth) return false;
        position = mouth->position();
        return true;
    }
    return false;
}

bool Cremation::TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                                     CallBack<>& finish) {
    target = {};
    size = 13;
    const engine::Vector3 look =
        cameraOffsetPoint ? cameraOffsetPoint->position() : transform().position();
    const auto answer = [this, &target](engine::Vector3 at) {
        target = at;
        lastTargetPosition = at;
        return true;
    };

    if (unitKey == kBuildingId && dataid == CameraView::Back) {
        target = lastTargetPosition;
        size = CameraView::BackViewSize;
        return true;
    }
    if (unitKey == kBuildingId && (dataid == CameraView::Overview || dataid == CameraView::Guide)) {
        size = 30;
        if (dataid == CameraView::Guide)
            CameraView::GuideTo(finish, kBuildingId, look + kVenueHint, kBuildingId);
        return answer(look + kVenueView);
    }
    if (unitKey == kFurnaceUnit &&
        (dataid == CameraView::NextUnlock || dataid == CameraView::MaxLevel)) {
        const bool next = dataid == CameraView::NextUnlock;
        int furnaceId = 0;
        const bool found = FindViewedUnitDataId(kBuildingId, kFurnaceUnit, next, furnaceId);
        const engine::Transform* slot = found ? SlotChild(furnaceId) : nullptr;
        if (!slot) return false;
        CameraView::GuideTo(finish, kBuildingId, slot->position(), furnaceId, !next);
        return answer(slot->position() + kFurnaceView);
    }
    if (IsTimeUnit(unitKey) && dataid == CameraView::Guide) {
        size = 25;
        CameraView::GuideTo(finish, kBuildingId, look + kVenueHint,
                            CameraView::GuideId(kBuildingId, unitKey));
        return answer(look + kTimeView);
    }
    if (const engine::Transform* slot = SlotChild(dataid))
        return answer(slot->position() + kFurnaceView);
    if (IsTimeDataId(dataid)) {
        size = 25;
        return answer(look + kTimeView);
    }
    Log::Error("无法根据ID " + std::to_string(dataid) + ",找到相机的偏移位置，请检查配置！");
    return false;
}
