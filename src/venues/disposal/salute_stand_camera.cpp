// The camera views of the salute stand and the upgrade effect points of its seats.

#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "game/world.hpp"
#include "venues/disposal/salute_stand.hpp"

namespace {

const engine::Vector3 kMournTimeView{-20, 20, 22};       // from the camera point
const engine::Vector3 kMournTimeGuideView{-12, 20, 14};  // from the camera point
const engine::Vector3 kSeatView{-20, 20, 18};            // from a seat's upgrade point
// This one is a position in the world and not an offset like the three above.
const engine::Vector3 kWorldThreeView{60, 20, -60};
constexpr int kPortWorld = 3;

}  // namespace

bool SaluteStand::TryGetUpgradeFxPosition(int dataid, engine::Vector3& position) const {
    return UpgradeFxPosition(upgradePointList, dataid, position);
}

// Starts from a default view, the origin at size 16, which the matching branch replaces. The
// branches for PortSaluteStandCount go from special dataid values to the general one, which reads
// dataid as a unit id; moved forward, it would swallow the others.
bool SaluteStand::TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target,
                                       float& size, CallBack<>& finish) {
    target = {};
    size = 16;
    const engine::Vector3 look =
        cameraOffsetPoint ? cameraOffsetPoint->position() : transform().position();
    const engine::Transform* first =
        upgradePointList.empty() ? nullptr : upgradePointList.front().build.get();
    // Falls back from the given point to the first upgrade point and then to the origin, so with
    // an empty list the target is (-20, 20, 18).
    const auto seatView = [&](const engine::Transform* point) {
        const engine::Transform* shown = point ? point : first;
        target = (shown ? shown->position() : engine::Vector3{}) + kSeatView;
        size = 18;
    };
    if (unitKey == GameDataID::PortSaluteStandTime) {
        // The guided view is nearer and smaller. With look at (10, 0, 5) it aims at (-2, 20, 19)
        // with size 24, the plain one at (-10, 20, 27) with size 32.
        const bool guided = dataid == CameraView::Guide;
        target = look + (guided ? kMournTimeGuideView : kMournTimeView);
        size = guided ? 24 : 32;
        if (guided)
            CameraView::GuideTo(finish, GameDataID::SaluteStand, look,
                                CameraView::GuideId(GameDataID::SaluteStand, unitKey));
        // Kept for the Back view below. The seat views do not write it, so Back returns to the
        // last mourning time or whole-stand view.
        lastTargetPosition = target;
    } else if (unitKey == GameDataID::PortSaluteStandCount && dataid == CameraView::Guide) {
        seatView(first);
    } else if (unitKey == GameDataID::PortSaluteStandCount && dataid == CameraView::NextUnlock) {
        const BuildId* next = nullptr;
        // Takes the first point in list order still at level 0: with levels 2, 1, 0, 0 that is the
        // third. Points without a build are passed over.
        for (const BuildId& point : upgradePointList)
            if (point.build && BuildingLevelData::GetLevelByDataID(point.unitId) == 0) {
                next = &point;
                break;
            }
        seatView(next ? next->build.get() : nullptr);
        // With nothing left to unlock the camera shows the first point and finish stays as it was.
        if (next)
            CameraView::GuideTo(finish, GameDataID::SaluteStand, next->build->position(),
                                next->unitId, true);
    } else if (unitKey == GameDataID::PortSaluteStandCount && dataid == CameraView::MaxLevel) {
        const int top = BuildingLevelData::GetMaxLvDataIdInUnit(GameDataID::PortSaluteStandCount);
        const engine::Transform* point = FindBuild(upgradePointList, top);
        seatView(point);
        if (top > 0) {
            // Same fallback as in seatView, so that the guide marks the place the camera shows.
            const engine::Transform* shown = point ? point : first;
            CameraView::GuideTo(finish, GameDataID::SaluteStand,
                                shown ? shown->position() : engine::Vector3{}, top, true);
        }
    } else if (unitKey == GameDataID::PortSaluteStandCount) {
        const engine::Transform* point = FindBuild(upgradePointList, dataid);
        seatView(point);
        // Closer only when the id has a point of its own; on the fallback the 18 set by seatView
        // stays.
        if (point) size = 15;
    } else if (unitKey == GameDataID::SaluteStand && dataid == CameraView::Back) {
        target = lastTargetPosition;
        size = CameraView::BackViewSize;
    } else if (unitKey == GameDataID::SaluteStand &&
               (dataid == CameraView::Overview || dataid == CameraView::Guide)) {
        target = WorldContext::CurrentWorld() == kPortWorld ? kWorldThreeView : engine::Vector3{};
        size = 32;
        if (dataid == CameraView::Guide)
            CameraView::GuideTo(finish, GameDataID::SaluteStand, look, GameDataID::SaluteStand);
        lastTargetPosition = target;
    }
    return true;
}
