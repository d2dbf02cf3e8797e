// Where the camera looks at the shuttle cars.
#include "framework/game_event_key.hpp"
#include "framework/logic_node_mgr.hpp"
#include "venues/arrival/white_car.hpp"

namespace {

constexpr int kBuildingId = 21;
constexpr int kCarsUnit = 2101, kFareUnit = 2102;
const engine::Vector3 kVenueView{-17.72f, 20, 17.16f};
const engine::Vector3 kUnitView{-19.72f, 20, 19.16f};
const engine::Vector3 kOtherView{-19.72f, 20, 19.156f};
const engine::Vector3 kGuideShift{8, 0, -8};

// On arrival: the look point, then the unit the upgrade panel selects.
CallBack<> GuideSteps(engine::Vector3 look, int unit) {
    return CallBack<>([look, unit] {
        LogicNodeMgr& events = LogicNodeMgr::Instance();
        events.SendEventNow(GameEventKey::TaskGoGuide, {look});
        events.SendEventNow(GameEventKey::SetForceSelecteUnitUI, {kBuildingId, unit});
    });
}

}  // namespace

bool WhiteCar::TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                                    CallBack<>& finish) {
    const engine::Vector3 look =
        cameraOffsetPoint ? cameraOffsetPoint->position() : transform().position();
    bool remember = true;
    if (unitKey == kBuildingId && dataid == CameraView::Back) {
        target = lastTargetPosition;
        size = CameraView::BackViewSize;
        remember = false;
    } else if (unitKey == kBuildingId &&
               (dataid == CameraView::Overview || dataid == CameraView::Guide)) {
        target = look + kVenueView;
        size = 25;
        if (dataid == CameraView::Guide) finish += GuideSteps(look, 12);
    } else if (unitKey == kCarsUnit || unitKey == kFareUnit) {
        target = look + kUnitView;
        size = 18;
        if (dataid == CameraView::Guide) {
            target = target + kGuideShift;
            size = 24;
            finish += GuideSteps(look, CameraView::GuideId(kBuildingId, unitKey));
        }
    } else {
        target = look + kOtherView;
        size = 23;
        remember = false;
    }
    if (remember) lastTargetPosition = target;
    return true;
}
