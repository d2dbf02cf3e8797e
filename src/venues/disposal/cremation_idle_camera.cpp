// The camera views of the waiting lounge and the upgrade tip over its next sofa.

#include "framework/game_event_key.hpp"
#include "framework/logic_node_mgr.hpp"
#include "venues/disposal/cremation_idle.hpp"

namespace {

const engine::Vector3 kStartView{-19.72f, 20, 19.156f};  // from the camera point
const engine::Vector3 kVenueView{-17.72f, 20, 17.156f};
const engine::Vector3 kUnitGuideView{-11.72f, 20, 11.156f};

void GuideTo(CallBack<>& finish, engine::Vector3 lookAt, int guideId) {
    finish += CallBack<>([lookAt, guideId] {
        LogicNodeMgr& bus = LogicNodeMgr::Instance();
        bus.SendEventNow(GameEventKey::TaskGoGuide, {lookAt});
        bus.SendEventNow(GameEventKey::SetForceSelecteUnitUI,
                         {CremationIdle::kBuildingId, guideId});
    });
}

}  // namespace

bool CremationIdle::TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target,
                                         float& size, CallBack<>& finish) {
    const engine::Vector3 look =
        cameraOffsetPoint ? cameraOffsetPoint->position() : transform().position();
    target = look + kStartView;
    size = 23;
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
        size = 25;
        if (dataid == CameraView::Guide) GuideTo(finish, look, kBuildingId);
        return stored(look + kVenueView);
    }
    if (unitKey == kSeatUnit || unitKey == kChargeUnit) {
        if (dataid == CameraView::Guide) {
            size = 24;
            GuideTo(finish, look, CameraView::GuideId(kBuildingId, unitKey));
            return stored(look + kUnitGuideView);
        }
        size = 18;
        return stored(look + kStartView);
    }
    return true;
}

bool CremationIdle::TryGetTipPosition(int unitID, int dataId, engine::Vector3& tipPosition) const {
    tipPosition = {};
    if (unitID != kSeatUnit) return false;
    bool carried = false;
    for (const BuildId& slot : buildIds)
        carried = carried || slot.unitId == dataId;
    const engine::Transform* sofa = crematoriumIdleRoom.sofa.get();
    if (!carried || !sofa) return false;
    for (std::size_t group = 0; group < crematoriumIdleRoom.unlock.size(); ++group) {
        if (crematoriumIdleRoom.unlock[group]) continue;
        const int child = static_cast<int>(2 * group + 1);
        if (child >= sofa->childCount()) return false;
        tipPosition = sofa->GetChild(child)->position();
        return true;
    }
    return false;
}
