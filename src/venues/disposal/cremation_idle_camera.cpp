// The camera views of the waiting lounge and the upgrade tip over its next sofa.

#include "data/data_center.hpp"
#include "venues/disposal/cremation_idle.hpp"

namespace {

// All three offsets keep the height of 20 and differ in the ground plane alone: from the start
// view the venue view moves by 2 in x and -2 in z, the unit guide view by 8 and -8.
const engine::Vector3 kStartView{-19.72f, 20, 19.156f};  // from the camera point
const engine::Vector3 kVenueView{-17.72f, 20, 17.156f};
const engine::Vector3 kUnitGuideView{-11.72f, 20, 11.156f};

}  // namespace

bool CremationIdle::TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target,
                                         float& size, CallBack<>& finish) {
    const engine::Vector3 look =
        cameraOffsetPoint ? cameraOffsetPoint->position() : transform().position();
    // The start view at size 23 is set before any case is tested, so a key or data id that matches
    // none still returns true with a view and leaves lastTargetPosition alone.
    target = look + kStartView;
    size = 23;
    // Records the view for a later Back request as well as returning it; lastTargetPosition starts
    // as the zero vector.
    const auto stored = [this, &target](engine::Vector3 at) {
        target = at;
        lastTargetPosition = at;
        return true;
    };
    if (unitKey == GameDataID::CremationIdle && dataid == CameraView::Back) {
        target = lastTargetPosition;
        size = CameraView::BackViewSize;
        return true;
    }
    if (unitKey == GameDataID::CremationIdle &&
        (dataid == CameraView::Overview || dataid == CameraView::Guide)) {
        size = 25;
        if (dataid == CameraView::Guide)
            CameraView::GuideTo(finish, GameDataID::CremationIdle, look, GameDataID::CremationIdle);
        return stored(look + kVenueView);
    }
    if (unitKey == GameDataID::CremationIdleSeat || unitKey == GameDataID::IdleSeatIncome) {
        if (dataid == CameraView::Guide) {
            size = 24;
            CameraView::GuideTo(finish, GameDataID::CremationIdle, look,
                                CameraView::GuideId(GameDataID::CremationIdle, unitKey));
            return stored(look + kUnitGuideView);
        }
        size = 18;
        return stored(look + kStartView);
    }
    return true;
}

bool CremationIdle::TryGetTipPosition(int unitID, int dataId, engine::Vector3& tipPosition) const {
    tipPosition = {};
    if (unitID != GameDataID::CremationIdleSeat) return false;
    bool carried = false;
    for (const BuildId& slot : buildIds)
        carried = carried || slot.unitId == dataId;
    const engine::Transform* sofa = crematoriumIdleRoom.sofa.get();
    if (!carried || !sofa) return false;
    // The first closed group decides: with groups 0 and 1 bought and group 2 closed the tip goes
    // to child 5, so the sofa object needs at least six children. With too few, the answer is
    // false and later groups are not tried.
    for (std::size_t group = 0; group < crematoriumIdleRoom.unlock.size(); ++group) {
        if (crematoriumIdleRoom.unlock[group]) continue;
        const int child = static_cast<int>(2 * group + 1);
        if (child >= sofa->childCount()) return false;
        tipPosition = sofa->GetChild(child)->position();
        return true;
    }
    return false;
}
