// The camera views of the columbarium and the upgrade effect points of its rooms.

#include <optional>

#include "data/data_center.hpp"
#include "venues/arrival/room_row_camera.hpp"
#include "venues/disposal/bone_ash.hpp"

namespace {

const engine::Vector3 kVenueView{-20.6f, 20, 20.4f};      // from the camera point
const engine::Vector3 kUnitGuideView{-22.6f, 20, 22.4f};  // from the camera point
const engine::Vector3 kSettingView{-21.6f, 20, 21.4f};    // from the camera point
const engine::Vector3 kRoomView{-21.6f, 20, 12.4f};       // from a room slot
const engine::Vector3 kRoomHint{-3.8f, 0, -4.2f};         // from a room slot
const engine::Vector3 kUpgradeFx{-5, 0, -4.2f};           // from a room slot
const RoomRowViews kViews{kVenueView, {}, kRoomView, kRoomHint};

}  // namespace

bool BoneAsh::TryGetUpgradeFxPosition(int dataid, engine::Vector3& position) const {
    const engine::Transform* slot = FindBuild(buildIds, dataid);
    position = slot ? slot->position() + kUpgradeFx : engine::Vector3{};
    return slot != nullptr;
}

bool BoneAsh::TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                                   CallBack<>& finish) {
    const auto slot = [this](int id) { return FindBuild(buildIds, id); };
    const engine::Vector3 look = CameraPoint(cameraOffsetPoint, transform());
    const RoomRowCamera rows{GameDataID::BoneAsh, GameDataID::BoneAshRoom, kViews, look, slot,
                             lastTargetPosition};
    if (const std::optional<bool> answered = rows.Answer(unitKey, dataid, target, size, finish))
        return *answered;
    if ((unitKey == GameDataID::BoneAshRoomCapacity || unitKey == GameDataID::BoneAshRoomCD) &&
        dataid == CameraView::Guide) {
        size = 23;
        CameraView::GuideTo(finish, GameDataID::BoneAsh, look,
                            CameraView::GuideId(GameDataID::BoneAsh, unitKey));
        return rows.LookAt(look + kUnitGuideView, target);
    }
    if (dataid == kSizeDataId || dataid == kResetDataId) {
        size = 22;
        return rows.LookAt(look + kSettingView, target);
    }
    return RoomRowCamera::NoView(dataid);
}
