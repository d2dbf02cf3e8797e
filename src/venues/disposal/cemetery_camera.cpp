// Where the camera looks at the cemetery, where the tip of the next shuttle bus points, and the
// spot the player tapped.

#include <string>

#include "data/data_center.hpp"
#include "framework/log.hpp"
#include "venues/disposal/cemetery.hpp"

namespace {

constexpr int kRowGuide = 4;  // the rows' second guided view
constexpr float kPlainSize = 20;
constexpr float kBuildingSize = 50;
constexpr float kBusSize = 25;
const engine::Vector3 kBusGuideShift{5, 0, -5};
const engine::Vector3 kWorld3RowGuideShift{15, 0, -10};

bool IsRowUnit(int unitKey) {
    switch (unitKey) {
        case GameDataID::BuryRow:
        case GameDataID::BuryColumn:
        case GameDataID::BuryProfit:
        case GameDataID::BuryResetTime:
        case GameDataID::BuryDiggingTime:
        case GameDataID::BuryBuryTime:
            return true;
        default:
            return false;
    }
}

bool IsBusUnit(int unitKey) {
    return unitKey == GameDataID::BuryCarCount || unitKey == GameDataID::BuryCarProfit;
}

// An anchor that is not set gives the fallback, which both callers fill with the venue's own
// position, so the camera still has a place to look.
engine::Vector3 AnchorOr(const engine::Ref<engine::Transform>& anchor, engine::Vector3 fallback) {
    return anchor ? anchor->position() : fallback;
}

// The grave `grave` of `row`; nothing, logged, past the row's graves.
const engine::Transform* Grave(const CemeteryList& row, int grave) {
    // The index is checked at both ends before the seat is read, because the column setting comes
    // from shared settings and can exceed the seats this row has.
    if (grave >= 0 && grave < row.GraveCount() && row.seats[grave]) return row.seats[grave].get();
    Log::Error("Cemetery camera: row " + std::to_string(row.unitId) + " has no grave " +
               std::to_string(grave));
    return nullptr;
}

}  // namespace

// The result is false only for a row view without rows, without a column or without one of its two
// graves. Those checks run before curSelectPos and lastTargetPosition are written, so a refused
// view leaves both as they were.
bool Cemetery::TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target, float& size,
                                    CallBack<>& finish) {
    target = {};
    size = kPlainSize;
    const int world = World();
    if (IsRowUnit(unitKey)) {
        const int rows = static_cast<int>(cemeteryLists.size());
        const int column = CemeteryList::column;
        // Keeps back() and rows / 2 off an empty list.
        if (rows == 0 || column <= 0) return false;
        // The last grave places the camera and the middle one is what a guide points at. With 5
        // rows and column 6 these are grave 5 of row 4 and grave 3 of row 2.
        const engine::Transform* last = Grave(*cemeteryLists.back(), column - 1);
        const engine::Transform* focus = Grave(*cemeteryLists[rows / 2], column / 2);
        if (!last || !focus) return false;
        // Shares its field with ClickCemetery, so asking for a row view replaces the tapped spot.
        curSelectPos = last->position();
        const float a = static_cast<float>(rows + column);
        // View and offset grow with the layout: 4 rows and column 6 give a = 10, so size 34 and,
        // in the default world, an offset of (-35, 20, 15).
        size = 1.5f * a + 19;
        switch (world) {
            case 2:
                target = curSelectPos + engine::Vector3{-13 - 2 * a, 15, 17 + 1.5f * a};
                break;
            case 3:
                target = curSelectPos + engine::Vector3{-23 + 0.39f * a, 20, 12 + 2.34f * a};
                break;
            default:
                target = curSelectPos + engine::Vector3{-15 - 2 * a, 20, 15};
                break;
        }
        // World 2 replaces the plain offset, for a = 10 from (-33, 15, 32) to (-19, 15, 18). World
        // 3 adds a shift to it, and other worlds keep it.
        if (dataid == CameraView::Guide || dataid == kRowGuide) {
            if (world == 2) target = curSelectPos + engine::Vector3{1 - 2 * a, 15, 3 + 1.5f * a};
            if (world == 3) target = target + kWorld3RowGuideShift;
            CameraView::GuideTo(finish, GameDataID::Cemetery, focus->position(),
                                CameraView::GuideId(GameDataID::Cemetery, unitKey));
        }
    } else if (IsBusUnit(unitKey)) {
        const engine::Vector3 anchor = AnchorOr(busCameraOffsetPoint, transform().position());
        target = anchor + engine::Vector3{world == 1 ? -25.1f : -18.1f, 20, 18.2f};
        size = kBusSize;
        if (dataid == CameraView::Guide) {
            target = target + kBusGuideShift;
            CameraView::GuideTo(finish, GameDataID::Cemetery, anchor,
                                CameraView::GuideId(GameDataID::Cemetery, unitKey));
        }
    } else if (unitKey == GameDataID::Cemetery && dataid == CameraView::Back) {
        // Returns before the assignment at the end, so going back reuses the stored target without
        // storing it again; size stays at kPlainSize.
        target = lastTargetPosition;
        return true;
    } else if (unitKey == GameDataID::Cemetery &&
               (dataid == CameraView::Overview || dataid == CameraView::Guide)) {
        switch (world) {
            case 2:
                target = {35.5f, 20, -82};
                break;
            case 3:
                target = {-60, 20, -40};
                break;
            default:
                target = {25, 20, -30};
                break;
        }
        size = kBuildingSize;
        if (dataid == CameraView::Guide) {
            target.z += 5;
            CameraView::GuideTo(finish, GameDataID::Cemetery,
                                AnchorOr(cemeteryCameraOffsetPoint, transform().position()),
                                GameDataID::Cemetery);
        }
    }
    // Stores the target with its guide shifts included, which is what a later Back view gets.
    lastTargetPosition = target;
    return true;
}

bool Cemetery::GetNextUpgradeTipPostion(engine::Vector3& position) const {
    const ElectricVehicle* line = electricVehicle.get();
    return line && line->GetNextCarPosition(position);
}

void Cemetery::ClickCemetery(engine::Vector3 pos, int Id) {
    curSelectPos = pos;
    curid = Id;
}
