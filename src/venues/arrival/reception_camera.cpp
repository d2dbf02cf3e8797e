// The camera views of the reception hall and the hint points of its units.

#include <string>

#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "framework/log.hpp"
#include "game/world.hpp"
#include "venues/arrival/reception.hpp"

namespace {

// Added to an object's position to get the camera target for it. A table at (10, 0, 5) gives the
// target (-6.91, 20, 21.87).
const engine::Vector3 kViewOffset{-16.91f, 20, 16.87f};

// These are fixed points in the scene, not offsets from the table. World 1 and any number other
// than 2 or 3 take the last one.
engine::Vector3 HallView(int world) {
    if (world == 2) return {-7.9f, 20, 6.1f};
    if (world == 3) return {-15.9f, 20, 2.5f};
    return {-13, 20, 5.99f};
}

// A billboard that was never set and one that is switched off both count as not shown.
bool Shown(const engine::GameObject* object) {
    return object && object->activeSelf();
}

// A missing transform yields the origin, so a view built on it ends up at the bare offset instead
// of failing.
engine::Vector3 PositionOf(const engine::Transform* t) {
    return t ? t->position() : engine::Vector3{};
}

// The hall's guide looks at its target on the next frame.
constexpr bool kQueuedLook = true;

}  // namespace

// The first entry with the id wins. The result is null both for an id that is not listed and for
// an entry whose object is gone, so callers need only one check.
const engine::Transform* Reception::DeskObject(int unitId) const {
    for (const BuildId& desk : builds)
        if (desk.unitId == unitId) return desk.build.get();
    return nullptr;
}

bool Reception::TryGetCameraPosition(int unitid, int dataid, engine::Vector3& target,
                                     float& orthoSize, CallBack<>& finishCallback) {
    const int world = WorldContext::CurrentWorld();
    const engine::Vector3 table = PositionOf(tableposition.get());
    // The table view at size 12 is set before the switch because several branches leave it alone:
    // an unknown unit, an unknown hall view, and data ids 2 and 3 of the billboards and the flower
    // stand.
    target = table + kViewOffset;
    orthoSize = 12;
    switch (unitid) {
        case GameDataID::Hall:
            // An unknown hall view is logged but still answered with true, so the caller gets the
            // table view set above.
            if (dataid < -1 || dataid > 1) {
                Log::Error("Reception 无此镜头参数--" + std::to_string(dataid));
                return true;
            }
            target = HallView(world);
            // View -1 has size 20, view 0 has 22 (30 in world 3) and view 1 has 16. Only view 1
            // also sets a guide.
            orthoSize = dataid == -1 ? 20 : dataid == 0 ? (world == 3 ? 30.0f : 22.0f) : 16;
            if (dataid == 1)
                CameraView::GuideTo(finishCallback, GameDataID::Hall, table, GameDataID::Hall,
                                    kQueuedLook);
            return true;
        case GameDataID::Receptionist:
        case GameDataID::ReceptionTime: {
            // The offset replaces the shared one for both desk units. Worlds other than 1 and 2
            // use the last value, while the larger size below applies to world 3 alone.
            const engine::Vector3 offset = world == 1   ? engine::Vector3{-16.91f, 20, 18.87f}
                                           : world == 2 ? engine::Vector3{-19.91f, 20, 18.87f}
                                                        : engine::Vector3{-19.91f, 20, 25.87f};
            target = table + offset;
            orthoSize = world == 3 ? 20 : 15;
            if (dataid == 2) {
                // The guide points at the first desk in `builds` order whose object exists but is
                // still hidden. Once every desk is shown, the loop ends without touching
                // finishCallback.
                for (const BuildId& desk : builds) {
                    const engine::Transform* object = desk.build.get();
                    if (object && !object->gameObject().activeSelf()) {
                        CameraView::GuideTo(finishCallback, GameDataID::Hall, table, desk.unitId,
                                            kQueuedLook);
                        break;
                    }
                }
            } else if (dataid == 3) {
                const int top = BuildingLevelData::GetMaxLvDataIdInUnit(unitid);
                // A result of zero or less means there is no data id to point at, so no guide is
                // set and only the view is given.
                if (top > 0)
                    CameraView::GuideTo(finishCallback, GameDataID::Hall, table, top, kQueuedLook);
            }
            return true;
        }
        case GameDataID::PassengerFlowTime:
        case GameDataID::NewCustomerCD: {
            // The two billboards are separate objects but share one place transform for their
            // view, so only the shown check and the guide's id depend on the unit.
            const engine::GameObject* board =
                (unitid == GameDataID::PassengerFlowTime ? billboard : billboard2).get();
            const engine::Vector3 place = PositionOf(passengerFlowBillboard.get()) + kViewOffset;
            if (dataid == 1) {
                // While the board is not shown, view 1 stays on the table and the guide points
                // there too. Once it is shown, both move to the board.
                if (Shown(board)) target = place;
                CameraView::GuideTo(finishCallback, GameDataID::Hall,
                                    Shown(board) ? board->transform().position() : table,
                                    unitid == GameDataID::PassengerFlowTime ? 11031 : 11041,
                                    kQueuedLook);
            } else if (dataid != 2 && dataid != 3) {
                target = place;
            }
            return true;
        }
        case GameDataID::Flowers: {
            // The stand follows the same pattern as the billboards: view 1 needs it to be active,
            // views 2 and 3 keep the table, and any other id looks at its place even while it is
            // hidden.
            const engine::Transform* stand = flowerPosion.get();
            const bool shown = stand && stand->gameObject().activeSelf();
            if (dataid == 1) {
                if (shown) target = stand->position() + kViewOffset;
                CameraView::GuideTo(finishCallback, GameDataID::Hall,
                                    shown ? stand->position() : table, 11051, kQueuedLook);
            } else if (dataid != 2 && dataid != 3) {
                target = PositionOf(stand) + kViewOffset;
            }
            return true;
        }
        default:
            return true;
    }
}

// Answers only for something that has a place but is not shown yet. On false, `position` is left
// as the caller passed it.
bool Reception::TryGetTipPosition(int unitID, int dataId, engine::Vector3& position) const {
    const engine::Transform* place = nullptr;
    bool hidden = false;
    if (unitID == GameDataID::Receptionist) {
        place = DeskObject(dataId);
        hidden = place && !place->gameObject().activeSelf();
    } else if (unitID == GameDataID::PassengerFlowTime || unitID == GameDataID::NewCustomerCD) {
        place = passengerFlowBillboard.get();
        // The place and the board are different objects here, so a board that does not exist yet
        // counts as hidden and still gets a hint. A desk or the stand must exist to be hidden.
        hidden = !Shown((unitID == GameDataID::PassengerFlowTime ? billboard : billboard2).get());
    } else if (unitID == GameDataID::Flowers) {
        place = flowerPosion.get();
        hidden = place && !place->gameObject().activeSelf();
    }
    if (!place || !hidden) return false;
    position = place->position();
    return true;
}

// Unlike the hint point, this does not ask whether the object is shown. Units it does not know and
// missing places give false and leave `position` unchanged.
bool Reception::TryGetUpgradeFxPosition(int unitID, int dataId, engine::Vector3& position) const {
    const engine::Transform* place = nullptr;
    engine::Vector3 offset{};
    if (unitID == GameDataID::Receptionist || unitID == GameDataID::ReceptionTime) {
        place = DeskObject(dataId);
    } else if (unitID == GameDataID::PassengerFlowTime || unitID == GameDataID::NewCustomerCD) {
        place = passengerFlowBillboard.get();
        offset = -0.3f * engine::Vector3::Right();
    } else if (unitID == GameDataID::Flowers) {
        place = flowerPosion.get();
    }
    if (!place) return false;
    position = place->position() + offset;
    return true;
}
