// Where the camera looks at the carriages.
#include "data/data_center.hpp"
#include "game/world.hpp"
#include "venues/disposal/carriage.hpp"

namespace {

const engine::Vector3 kWorld3Overview{60, 20, -2};
const engine::Vector3 kUnitView{-18, 20, 18};
const engine::Vector3 kUnitGuideView{-13, 20, 13};

}  // namespace

bool Carriage::TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                                    CallBack<>& finish) {
    const engine::Vector3 look =
        cameraOffsetPoint ? cameraOffsetPoint->position() : transform().position();
    // These defaults stand for a key or view that no branch below handles; the method still
    // returns true for it, with the zero vector and size 13.
    target = {};
    size = 13;
    bool remember = false;
    // Back reuses the target kept by the last remembered view and leaves it unchanged, so asking
    // for Back twice gives the same place.
    if (unitKey == GameDataID::Carriage && dataid == CameraView::Back) {
        target = lastTargetPosition;
        size = CameraView::BackViewSize;
    } else if (unitKey == GameDataID::Carriage &&
               (dataid == CameraView::Overview || dataid == CameraView::Guide)) {
        if (WorldContext::CurrentWorld() == 3) target = kWorld3Overview;
        size = 22;
        remember = true;
        if (dataid == CameraView::Guide)
            CameraView::GuideTo(finish, GameDataID::Carriage, look, GameDataID::Carriage);
    } else if (unitKey == GameDataID::PortCarriageCount ||
               unitKey == GameDataID::PortCarriageCharge) {
        const bool guide = dataid == CameraView::Guide;
        // The offset is added to the look point: with look at (10, 0, 5) the plain view gives (-8,
        // 20, 23).
        target = look + (guide ? kUnitGuideView : kUnitView);
        size = guide ? 24 : 18;
        remember = true;
        if (guide)
            CameraView::GuideTo(finish, GameDataID::Carriage, look,
                                CameraView::GuideId(GameDataID::Carriage, unitKey));
    }
    // Stored only after the branches have settled the target, so the default target of an
    // unhandled key never replaces the remembered one.
    if (remember) lastTargetPosition = target;
    return true;
}
