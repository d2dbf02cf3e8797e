// The camera views of the furnaces and the upgrade tip of a furnace still to buy.

#include <optional>

#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "venues/arrival/room_row_camera.hpp"
#include "venues/disposal/cremation.hpp"

namespace {

// Each offset is added to its base point: the camera stands 20 units up and off to one side, while
// the hint stays at the height of the camera point.
const engine::Vector3 kVenueView{-20.6f, 20, 20.4f};  // from the camera point
const engine::Vector3 kTimeView{-22.6f, 20, 22.4f};   // from the camera point
const engine::Vector3 kFurnaceView{-16.6f, 20, 17};   // from a furnace slot
const engine::Vector3 kVenueHint{-8, 0, -0.5f};       // from the camera point
const RoomRowViews kViews{kVenueView, kVenueHint, kFurnaceView, {}};

bool IsTimeUnit(int unitKey) {
    return unitKey == GameDataID::CremationTime || unitKey == GameDataID::PickupAshes ||
           unitKey == GameDataID::CremationCD;
}

bool IsTimeDataId(int dataId) {
    return dataId == Cremation::kBurnTimeDataId || dataId == Cremation::kTidyTimeDataId ||
           dataId == Cremation::kCoolTimeDataId;
}

}  // namespace

// Answers for the stove unit id alone, and the first built slot whose unit id equals dataId
// decides. The tip sits at its "StoveSeat" while the level is 0; any other level gives false.
// position is written just before the one true return.
bool Cremation::TryGetTipPosition(int unitID, int dataId, engine::Vector3& position) const {
    if (unitID != GameDataID::CremationStove) return false;
    for (const BuildId& slot : buildIds) {
        if (slot.unitId != dataId || !slot.build) continue;
        if (BuildingLevelData::GetLevelByDataID(dataId) != 0) return false;
        const engine::Transform* mouth = slot.build->Find("StoveSeat");
        if (!mouth) return false;
        position = mouth->position();
        return true;
    }
    return false;
}

bool Cremation::TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                                     CallBack<>& finish) {
    const auto furnace = [this](int id) { return SlotChild(id); };
    const engine::Vector3 look = CameraPoint(cameraOffsetPoint, transform());
    const RoomRowCamera rows{
        GameDataID::Cremation, GameDataID::CremationStove, kViews, look, furnace,
        lastTargetPosition};
    // An empty optional means the request is not one for the shared rows, so the time views below
    // are tried. A held false is still an answer and ends the search here.
    if (const std::optional<bool> answered = rows.Answer(unitKey, dataid, target, size, finish))
        return *answered;
    // A guide request for a time upgrade also passes finish to GuideTo; the plain time request
    // further down leaves finish alone.
    if (IsTimeUnit(unitKey) && dataid == CameraView::Guide) {
        size = 25;
        CameraView::GuideTo(finish, GameDataID::Cremation, look + kVenueHint,
                            CameraView::GuideId(GameDataID::Cremation, unitKey));
        // With a look point of (10, 0, 10) this passes (-12.6, 20, 32.4), two units further out on
        // x and z than the venue view.
        return rows.LookAt(look + kTimeView, target);
    }
    if (IsTimeDataId(dataid)) {
        size = 25;
        return rows.LookAt(look + kTimeView, target);
    }
    return RoomRowCamera::NoView(dataid);
}
