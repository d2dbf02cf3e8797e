// The morgue's camera views and hint points.

#include <algorithm>
#include <string>

#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "framework/log.hpp"
#include "game/world.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/scene_venue.hpp"

namespace {

constexpr int kTimeDataId = 13021;
const engine::Vector3 kOffsetA{-18, 20, 18};
const engine::Vector3 kRoomView{-15, 20, 15};  // from a room's upgrade point

// A function instead of a constant, because the current world is only known at the time of the
// call.
engine::Vector3 OffsetB() {
    return WorldContext::CurrentWorld() == 3 ? engine::Vector3{-8, 20, 18} : kOffsetA;
}

float SizeB() {
    return WorldContext::CurrentWorld() == 3 ? 30.0f : 25.0f;
}

// An index past the end or an empty slot gives the zero vector, so a view built on it becomes its
// bare offset from the origin.
engine::Vector3 SlotPosition(const std::vector<BuildId>& slots, std::size_t k) {
    return k < slots.size() && slots[k].build ? slots[k].build->position() : engine::Vector3{};
}

}  // namespace

engine::Vector3 Morgue::GetReceptionPosition() const {
    return builds.empty() || !builds.front().build ? transform().position()
                                                   : builds.front().build->position();
}

// The branches run from specific to general and the first match wins. Target and size are preset,
// so a branch that sets no size answers with 13, and a failed request leaves a zero target.
bool Morgue::TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                                  CallBack<>& finish) {
    target = {};
    size = 13;
    // While the guide runs, every request gets the first slot's view, whatever its keys. Neither
    // finish nor lastTargetPosition changes.
    if (WorldContext::GuideRunning()) {
        target = SlotPosition(builds, 0) + kOffsetA;
        return true;
    }
    const engine::Vector3 reference =
        camerOffsetPoint ? camerOffsetPoint->position() : transform().position();
    if (unitKey == GameDataID::Embalming && dataid == CameraView::Back) {
        // Returns to the target recorded by the latest view that stored one, and does not record
        // itself.
        target = lastTargetPosition;
        size = 20;
        return true;
    }
    if (unitKey == GameDataID::Embalming &&
        (dataid == CameraView::Overview || dataid == CameraView::Guide)) {
        // Worlds 2 and 3 use fixed coordinates; any other world looks from the third slot, so with
        // fewer than three slots the target is (-22, 20, 15.22).
        switch (WorldContext::CurrentWorld()) {
            case 2:
                target = {53.9f, 20, -1.4f};
                break;
            case 3:
                target = {18, 20, 11};
                break;
            default:
                target = SlotPosition(builds, 2) + engine::Vector3{-22, 20, 15.22f};
                break;
        }
        size = 30;
        if (dataid == CameraView::Guide)
            CameraView::GuideTo(finish, GameDataID::Embalming, reference, GameDataID::Embalming);
        lastTargetPosition = target;
        return true;
    }
    if (unitKey == GameDataID::UsedRoomTime && dataid == CameraView::Guide) {
        target = reference + OffsetB();
        size = SizeB();
        // In world 3 the guided point lies 10 further along x than the reference, while the camera
        // target is still derived from the reference itself.
        const engine::Vector3 look =
            WorldContext::CurrentWorld() == 3 ? reference + engine::Vector3{10, 0, 0} : reference;
        CameraView::GuideTo(finish, GameDataID::Embalming, look, kTimeDataId);
        lastTargetPosition = target;
        return true;
    }
    engine::Vector3 point;
    if (unitKey == GameDataID::DressingRoom &&
        (dataid == CameraView::NextUnlock || dataid == CameraView::MaxLevel)) {
        const bool next = dataid == CameraView::NextUnlock;
        int roomId = 0;
        const bool found =
            FindViewedUnitDataId(GameDataID::Embalming, GameDataID::DressingRoom, next, roomId);
        // The order matters: roomId is only meaningful when found is true. A room without an
        // upgrade point also ends in false, with no fallback to the views below. A point at (5, 0,
        // 2) gives the target (-10, 20, 17).
        if (!found || !TryGetUpgradeFxPosition(roomId, point)) return false;
        target = point + kRoomView;
        size = 15;
        CameraView::GuideTo(finish, GameDataID::Embalming, point, roomId, !next);
        lastTargetPosition = target;
        return true;
    }
    // Any id with an upgrade point is answered here at the preset size 13. This comes before the
    // time id, so a point carrying that id would take precedence.
    if (TryGetUpgradeFxPosition(dataid, point)) {
        target = point + kOffsetA;
        lastTargetPosition = target;
        return true;
    }
    if (dataid == kTimeDataId) {
        target = reference + OffsetB();
        size = SizeB();
        lastTargetPosition = target;
        return true;
    }
    Log::Error("无法根据ID " + std::to_string(dataid) + ",找到相机的偏移位置，请检查配置！");
    return false;
}

bool Morgue::TryGetUpgradeFxPosition(int dataid, engine::Vector3& position) {
    // An entry whose reference is empty does not count as a match, so a later entry with the same
    // id can still answer.
    const auto point =
        std::find_if(upgradePointList.begin(), upgradePointList.end(),
                     [dataid](const BuildId& p) { return p.unitId == dataid && p.build; });
    if (point == upgradePointList.end()) {
        position = {};
        return false;
    }
    position = point->build->position();
    return true;
}

// Only a slot that is not yet opened and whose doctor exists but is hidden gets a hint; the hidden
// doctor's position is the hint point. On false the position is left untouched, unlike in
// TryGetUpgradeFxPosition, which zeroes it.
bool Morgue::TryGetTipPosition(int unitID, int dataId, engine::Vector3& position) {
    if (unitID != GameDataID::DressingRoom) return false;
    for (const BuildId& slot : builds) {
        if (slot.unitId != dataId || !slot.build) continue;
        const bool opened =
            std::any_of(ownBuilds.begin(), ownBuilds.end(),
                        [&slot](const BuildId& b) { return b.unitId == slot.unitId; });
        if (opened) continue;
        const engine::Transform* doctor = slot.build->Find("Doctor");
        if (!doctor || doctor->gameObject().activeSelf()) continue;
        position = doctor->position();
        return true;
    }
    return false;
}
