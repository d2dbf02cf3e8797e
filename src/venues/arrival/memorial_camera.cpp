// The camera views of the farewell rooms and the hint points of their rooms.

#include <string>

#include "framework/log.hpp"
#include "venues/arrival/memorial.hpp"
#include "venues/arrival/scene_venue.hpp"

namespace {

const engine::Vector3 kVenueView{-22.6f, 20, 22.4f};  // from the camera point
const engine::Vector3 kRoomView{-20.6f, 20, 12.4f};   // from a room object
const engine::Vector3 kRoomHint{-3.8f, 0, -4.2f};     // from a room object

}  // namespace

const engine::Transform* Memorial::RoomObject(int unitId) const {
    for (const BuildId& room : buildIds)
        if (room.unitId == unitId && room.build) return room.build.get();
    return nullptr;
}

bool Memorial::TryGetUpgradeFxPosition(int dataid, engine::Vector3& position) {
    const engine::Transform* room = RoomObject(dataid);
    position = room ? room->position() + kRoomHint : engine::Vector3{};
    return room != nullptr;
}

bool Memorial::TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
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
            CameraView::GuideTo(finish, kBuildingId, look, kBuildingId);
        return answer(look + kVenueView);
    }
    if (unitKey == kRoomUnit &&
        (dataid == CameraView::NextUnlock || dataid == CameraView::MaxLevel)) {
        const bool next = dataid == CameraView::NextUnlock;
        int roomId = 0;
        const bool found = FindViewedUnitDataId(kBuildingId, kRoomUnit, next, roomId);
        const engine::Transform* room = found ? RoomObject(roomId) : nullptr;
        if (!room) return false;
        CameraView::GuideTo(finish, kBuildingId, room->position() + kRoomHint, roomId, !next);
        return answer(room->position() + kRoomView);
    }
    if (unitKey == kTimeUnit && dataid == CameraView::Guide) {
        size = 25;
        CameraView::GuideTo(finish, kBuildingId, look, kTimeDataId);
        return answer(look + kVenueView);
    }
    if (const engine::Transform* room = RoomObject(dataid))
        return answer(room->position() + kRoomView);
    if (dataid == kTimeDataId) {
        size = 25;
        return answer(look + kVenueView);
    }
    Log::Error("无法根据ID " + std::to_string(dataid) + ",找到相机的偏移位置，请检查配置！");
    return false;
}
