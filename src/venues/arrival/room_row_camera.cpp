/*
 * Answers the camera requests that venues with rooms in a row have in common, testing the last
 * view first, then the overview, the next or highest room, and finally a single room. Views that
 * look somewhere go through LookAt, which stores the point that a later Back request returns.
 */
#include "venues/arrival/room_row_camera.hpp"

#include <string>

#include "framework/log.hpp"
#include "venues/arrival/scene_venue.hpp"

// The result has three meanings: true is a view, false ends the request without one, and an empty
// optional passes it on to the venue's own rows. The `room` function must be set, since calling an
// empty std::function throws.
std::optional<bool> RoomRowCamera::Answer(int unitKey, int dataid, engine::Vector3& target,
                                          float& size, CallBack<>& finish) const {
    target = {};
    size = 13;
    if (unitKey == buildingId && dataid == CameraView::Back) {
        // Back reuses the stored point as it is, so repeated Back requests give the same target.
        target = lastTarget;
        size = CameraView::BackViewSize;
        return true;
    }
    if (unitKey == buildingId && (dataid == CameraView::Overview || dataid == CameraView::Guide)) {
        size = 30;
        if (dataid == CameraView::Guide)
            CameraView::GuideTo(finish, buildingId, look + views.venueGuide, buildingId);
        return LookAt(look + views.venue, target);
    }
    if (unitKey == roomUnit &&
        (dataid == CameraView::NextUnlock || dataid == CameraView::MaxLevel)) {
        const bool next = dataid == CameraView::NextUnlock;
        int roomId = 0;
        const bool found = FindViewedUnitDataId(buildingId, roomUnit, next, roomId);
        const engine::Transform* object = found ? room(roomId) : nullptr;
        // The request was meant for these rows, but no room id or no object was found, so it ends
        // with false and lastTarget stays as it was.
        if (!object) return false;
        CameraView::GuideTo(finish, buildingId, object->position() + views.roomGuide, roomId,
                            !next);
        return LookAt(object->position() + views.room, target);
    }
    // This test comes last because it takes any data id that names a room, whatever unit was asked
    // for.
    if (const engine::Transform* object = room(dataid))
        return LookAt(object->position() + views.room, target);
    return std::nullopt;
}

// The method can be const although it stores the view, because lastTarget is a reference to a
// value the venue owns.
bool RoomRowCamera::LookAt(engine::Vector3 at, engine::Vector3& target) const {
    target = at;
    lastTarget = at;
    return true;
}

bool RoomRowCamera::NoView(int dataid) {
    Log::Error("无法根据ID " + std::to_string(dataid) + ",找到相机的偏移位置，请检查配置！");
    return false;
}
