// The camera views of the farewell rooms and the hint points of their rooms.

#include <optional>

#include "data/data_center.hpp"
#include "venues/arrival/memorial.hpp"
#include "venues/arrival/room_row_camera.hpp"

namespace {

const engine::Vector3 kVenueView{-22.6f, 20, 22.4f};  // from the camera point
const engine::Vector3 kRoomView{-20.6f, 20, 12.4f};   // from a room object
const engine::Vector3 kRoomHint{-3.8f, 0, -4.2f};     // from a room object
const RoomRowViews kViews{kVenueView, {}, kRoomView, kRoomHint};

}  // namespace

// On a miss the caller's vector is overwritten with zeros rather than left as it was, so the
// return value has to be checked before the position is used.
bool Memorial::TryGetUpgradeFxPosition(int dataid, engine::Vector3& position) {
    const engine::Transform* room = FindBuild(buildIds, dataid);
    position = room ? room->position() + kRoomHint : engine::Vector3{};
    return room != nullptr;
}

bool Memorial::TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                                    CallBack<>& finish) {
    const auto room = [this](int id) { return FindBuild(buildIds, id); };
    const engine::Vector3 look = CameraPoint(cameraOffsetPoint, transform());
    const RoomRowCamera rows{GameDataID::Memorial, GameDataID::MemorialRoom, kViews, look, room,
                             lastTargetPosition};
    // An empty optional means the row views do not cover this request, and the checks below go on.
    // A contained false is a final answer and is returned as it stands.
    if (const std::optional<bool> answered = rows.Answer(unitKey, dataid, target, size, finish))
        return *answered;
    if (unitKey == GameDataID::Memorialefficiency && dataid == CameraView::Guide) {
        size = 25;
        CameraView::GuideTo(finish, GameDataID::Memorial, look, kTimeDataId);
        return rows.LookAt(look + kVenueView, target);
    }
    // Same pose as the guide view above, but finish stays untouched here. With room ids counting
    // up from 17011, 17021 stays apart from them for up to ten rooms (17011 to 17020).
    if (dataid == kTimeDataId) {
        size = 25;
        return rows.LookAt(look + kVenueView, target);
    }
    return RoomRowCamera::NoView(dataid);
}
