// The camera views of the columbarium and the upgrade effect points of its rooms.

#include <string>

#include "framework/game_event_key.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/disposal/bone_ash.hpp"

namespace {

const engine::Vector3 kVenueView{-20.6f, 20, 20.4f};      // from the camera point
const engine::Vector3 kUnitGuideView{-22.6f, 20, 22.4f};  // from the camera point
const engine::Vector3 kSettingView{-21.6f, 20, 21.4f};    // from the camera point
const engine::Vector3 kRoomView{-21.6f, 20, 12.4f};       // from a room slot
const engine::Vector3 kRoomHint{-3.8f, 0, -4.2f};         // from a room slot
const engine::Vector3 kUpgradeFx{-5, 0, -4.2f};           // from a room slot

void GuideTo(CallBack<>& finish, engine::Vector3 lookAt, int guideId, bool queued) {
    finish += CallBack<>([lookAt, guideId, queued] {
        LogicNodeMgr& bus = LogicNodeMgr::Instance();
        if (queued)
            bus.SendEvent(GameEventKey::TaskGoGuide, {lookAt});
        else
            bus.SendEventNow(GameEventKey::TaskGoGuide, {lookAt});
        bus.SendEventNow(GameEventKey::SetForceSelecteUnitUI, {BoneAsh::kBuildingId, guideId});
    });
}

}  // namespace

const engine::Transform* BoneAsh::Slot(int unitId) const {
    for (const BuildId& slot : buildIds)
        if (slot.unitId == unitId && slot.build) return slot.build.get();
    return nullptr;
}

bool BoneAsh::TryGetUpgradeFxPosition(int dataid, engine::Vector3& position) const {
    const engine::Transform* slot = Slot(dataid);
    position = slot ? slot->position() + kUpgradeFx : engine::Vector3{};
    return slot != nullptr;
}

bool BoneAsh::TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                                   CallBack<>& finish) {
    target = {};
    size = 13;
    const engine::Vector3 look =
        cameraOffsetPoint ? cameraOffsetPoint->position() : transform().position();
    const auto stored = [this, &target](engine::Vector3 at) {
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
        if (dataid == CameraView::Guide) GuideTo(finish, look, kBuildingId, false);
        return stored(look + kVenueView);
    }
    if (unitKey == kRoomUnit &&
        (dataid == CameraView::NextUnlock || dataid == CameraView::MaxLevel)) {
        const bool next = dataid == CameraView::NextUnlock;
        int roomId = 0;
        const engine::Transform* slot =
            FindViewedUnitDataId(kBuildingId, kRoomUnit, next, roomId) ? Slot(roomId) : nullptr;
        if (!slot) return false;
        GuideTo(finish, slot->position() + kRoomHint, roomId, !next);
        return stored(slot->position() + kRoomView);
    }
    if ((unitKey == kSizeUnit || unitKey == kResetUnit) && dataid == CameraView::Guide) {
        size = 23;
        GuideTo(finish, look, CameraView::GuideId(kBuildingId, unitKey), false);
        return stored(look + kUnitGuideView);
    }
    if (const engine::Transform* slot = Slot(dataid)) return stored(slot->position() + kRoomView);
    if (dataid == kSizeDataId || dataid == kResetDataId) {
        size = 22;
        return stored(look + kSettingView);
    }
    Log::Error("无法根据ID " + std::to_string(dataid) + ",找到相机的偏移位置，请检查配置！");
    return false;
}
