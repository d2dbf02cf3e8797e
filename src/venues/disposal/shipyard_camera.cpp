// The camera views of the shipyard.

#include <string>

#include "data/data_center.hpp"
#include "framework/log.hpp"
#include "venues/disposal/shipyard.hpp"

namespace {

// One row per unit: the guided pair is used for CameraView::Guide, the plain pair otherwise.
struct ShipyardView {
    int unitKey;
    engine::Vector3 target, guideTarget;
    float size, guideSize;
};

// Plain and guided views of the whole yard and of its two units.
const ShipyardView kViews[] = {
    {GameDataID::PortShipMakeSpeed, {53, 20, -23}, {58, 20, -27}, 15, 18},
    {GameDataID::PortShipCount, {60, 20, -20}, {64, 20, -28}, 15, 18},
    {GameDataID::Shipyard, {53, 20, -23}, {53, 20, -23}, 32, 32},
};

}  // namespace

// Writes defaults first, then looks the unit up in kViews. For PortShipCount a guided call gives
// {64, 20, -28} at size 18; a Back call right after it returns to that target at BackViewSize,
// because each view found is kept in `lastTargetPosition`.
bool Shipyard::TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                                    CallBack<>& finish) {
    target = {};
    size = 13;
    if (unitKey == GameDataID::Shipyard && dataid == CameraView::Back) {
        target = lastTargetPosition;
        size = CameraView::BackViewSize;
        return true;
    }
    for (const ShipyardView& view : kViews) {
        if (view.unitKey != unitKey) continue;
        const bool whole = unitKey == GameDataID::Shipyard;
        // The whole yard has only its overview and guided views here; another `dataid` leaves the
        // loop and ends in the log. The two units take any `dataid`.
        if (whole && dataid != CameraView::Overview && dataid != CameraView::Guide) break;
        const bool guided = dataid == CameraView::Guide;
        target = guided ? view.guideTarget : view.target;
        size = guided ? view.guideSize : view.size;
        if (guided) {
            const engine::Vector3 look =
                centerPoint ? centerPoint->position() : transform().position();
            CameraView::GuideTo(finish, GameDataID::Shipyard, look,
                                CameraView::GuideId(GameDataID::Shipyard, unitKey));
        }
        lastTargetPosition = target;
        return true;
    }
    // The message says that no camera offset was found for the ID; the number in it is `dataid`,
    // not `unitKey`.
    Log::Error("无法根据ID " + std::to_string(dataid) + ",找到相机的偏移位置，请检查配置！");
    return false;
}
