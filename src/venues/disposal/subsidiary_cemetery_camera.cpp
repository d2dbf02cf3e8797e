// Where the camera looks at the second cemetery: the whole building 23 and its row units.

#include <algorithm>
#include <string>

#include "buildings/venue_table.hpp"
#include "data/data_center.hpp"
#include "framework/game_events.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace {

constexpr float kPlainSize = 20;
constexpr float kBuildingSize = 50;
const engine::Vector3 kBuildingTarget{-53, 20, -94};
constexpr float kBuildingGuideZ = -89;
const engine::Vector3 kRowGuideShift{15, 0, -10};

// Sends the guide to `look` and selects `guideId` of building 23 in the upgrade panel.
CallBack<> GuideTo(engine::Vector3 look, int guideId) {
    // Both values are captured by copy, because the callback can run after the function that made
    // it has returned.
    return CallBack<>([look, guideId] {
        LogicNodeMgr& events = LogicNodeMgr::Instance();
        events.SendNow(GameEvents::TaskGoGuide{look});
        events.SendNow(GameEvents::SetForceSelecteUnitUI{GameDataID::SubsidiaryCemetery, guideId});
    });
}

// Grave `grave` of `row`, the row's last grave past its end; nothing, logged, for a row without
// graves.
const engine::Transform* Grave(const CemeteryList& row, int grave) {
    // A grave past the end falls back to the last one: grave 7 of a row of 5 gives index 4. A row
    // without graves gives -1 and reaches the log, as does an empty seat.
    const int index = std::min(grave, row.GraveCount() - 1);
    if (index >= 0 && row.seats[index]) return row.seats[index].get();
    Log::Error("SubsidiaryCemetery camera: row " + std::to_string(row.unitId) + " has no grave " +
               std::to_string(grave));
    return nullptr;
}

}  // namespace

// The whole building has fixed views; a row unit's view is worked out from the rows built so far.
// The target is kept for a later Back call, except when false is returned.
bool SubsidiaryCemetery::TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target,
                                              float& size, CallBack<>& finish) {
    target = {};
    size = kPlainSize;
    if (unitKey == GameDataID::SubsidiaryCemetery) {
        if (dataid == CameraView::Back) {
            target = lastTargetPosition;
            return true;
        }
        if (dataid == CameraView::Overview || dataid == CameraView::Guide) {
            target = kBuildingTarget;
            size = kBuildingSize;
        }
        if (dataid == CameraView::Guide) {
            target.z = kBuildingGuideZ;
            const engine::Transform* point = unlockCameraPoint.get();
            // Appended, so callbacks already in `finish` stay.
            finish += GuideTo(point ? point->position() : transform().position(),
                              GameDataID::SubsidiaryCemetery);
        }
    } else if (IsUnitOf(GameDataID::SubsidiaryCemetery, unitKey)) {
        const int rows = static_cast<int>(cemeteryLists.size());
        const int column = SCemeteryList::column;
        // Without a row there is no back() to read, and without a column no last grave.
        if (rows == 0 || column <= 0) return false;
        const engine::Transform* last = Grave(*cemeteryLists.back(), column - 1);
        const engine::Transform* focus = Grave(*cemeteryLists[rows / 2], column / 2);
        if (!last || !focus) return false;
        // The view shifts and widens with rows plus columns. 4 rows of 6 graves give 10: the
        // offset from the last grave is {-19.1, 20, 35.4} and the size 34; the guide looks at
        // grave 3 of row 2, both counted from 0.
        const float a = static_cast<float>(rows + column);
        target = last->position() + engine::Vector3{-23 + 0.39f * a, 20, 12 + 2.34f * a};
        size = 1.5f * a + 19;
        if (dataid == CameraView::Guide) {
            target = target + kRowGuideShift;
            finish += GuideTo(focus->position(),
                              CameraView::GuideId(GameDataID::SubsidiaryCemetery, unitKey));
        }
    }
    lastTargetPosition = target;
    return true;
}
