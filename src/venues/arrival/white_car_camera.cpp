// Where the camera looks at the shuttle cars, and where their upgrade effects and tips show.
#include "data/data_center.hpp"
#include "venues/arrival/white_car.hpp"

namespace {

// The view constants are offsets from the look point, not scene positions, so moving the venue or
// its offset point moves these views along with it.
const engine::Vector3 kVenueView{-17.72f, 20, 17.16f};
const engine::Vector3 kUnitView{-19.72f, 20, 19.16f};
const engine::Vector3 kOtherView{-19.72f, 20, 19.156f};
const engine::Vector3 kGuideShift{8, 0, -8};

}  // namespace

// Each branch sets target and size for one kind of view, and the result is true even for a unit
// key the venue does not know, which gets the fallback view. Back replays the last remembered
// target, so the Back and fallback branches must not overwrite it.
bool WhiteCar::TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                                    CallBack<>& finish) {
    const engine::Vector3 look =
        cameraOffsetPoint ? cameraOffsetPoint->position() : transform().position();
    bool remember = true;
    if (unitKey == GameDataID::WhiteCar && dataid == CameraView::Back) {
        target = lastTargetPosition;
        size = CameraView::BackViewSize;
        remember = false;
    } else if (unitKey == GameDataID::WhiteCar &&
               (dataid == CameraView::Overview || dataid == CameraView::Guide)) {
        target = look + kVenueView;
        size = 25;
        if (dataid == CameraView::Guide)
            CameraView::GuideTo(finish, GameDataID::WhiteCar, look, 12);
    } else if (unitKey == GameDataID::WhiteCarCount || unitKey == GameDataID::WhiteCarIncome) {
        target = look + kUnitView;
        size = 18;
        if (dataid == CameraView::Guide) {
            // The shift comes before the target is remembered, so Back returns to the shifted
            // view. With the look point at the origin the target is (-19.72 + 8, 20, 19.16 - 8) =
            // (-11.72, 20, 11.16).
            target = target + kGuideShift;
            size = 24;
            CameraView::GuideTo(finish, GameDataID::WhiteCar, look,
                                CameraView::GuideId(GameDataID::WhiteCar, unitKey));
        }
    } else {
        target = look + kOtherView;
        size = 23;
        remember = false;
    }
    if (remember) lastTargetPosition = target;
    return true;
}

bool WhiteCar::TryGetUpgradeFxPosition(int dataid, engine::Vector3& position) const {
    return UpgradeFxPosition(buildIds, dataid, position);
}

bool WhiteCar::TryGetTipPosition(int unitID, int dataId, engine::Vector3& tipPosition) const {
    return unitID == GameDataID::WhiteCarCount && ItemTipPosition(buildIds, dataId, tipPosition);
}
