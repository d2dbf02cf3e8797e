// Where the camera looks at the lounge, where the hint of the next sofa points, and the
// lounge's capacity label.

#include <algorithm>

#include "buildings/building_type.hpp"
#include "buildings/venue_table.hpp"
#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "game/capacity_labels.hpp"
#include "game/world.hpp"
#include "game/world_canvas.hpp"
#include "venues/arrival/staff_lounge.hpp"

namespace {

const engine::Vector3 kCameraOffset{-15.7f, 20, 9.6f};
const engine::Vector3 kGuideShift{5, 0, -5};

}  // namespace

bool StaffLounge::TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& target,
                                       float& size, CallBack<>& finish) {
    // The authored point, or the lounge itself without one, matters only in the default case of
    // the switches; worlds 2 and 3 use fixed coordinates.
    const engine::Vector3 look =
        cameraOffsetPoint ? cameraOffsetPoint->position() : transform().position();
    const engine::Vector3 base = look + kCameraOffset;
    const int world = WorldContext::CurrentWorld();
    if (dataid == CameraView::Overview || dataid == CameraView::Back) {
        switch (world) {
            case 2:
                target = {73.9f, 20, -3.1f};
                size = 28;
                break;
            case 3:
                target = {30.2f, 20, -50};
                size = 30;
                break;
            default:
                target = base + engine::Vector3{-4, 0, -8};
                size = 37;
                break;
        }
        // Overrides the size chosen by the switch, so the back view shares the overview's target
        // and differs only in zoom.
        if (dataid == CameraView::Back) size = CameraView::BackViewSize;
        return true;
    }
    const int open = world == 2 ? std::min(unlockRoom, 6) : unlockRoom;
    // The view widens by 3 for each open sofa. In the default world 4 open sofas give n = 2, a
    // shift of (-1, 0, -2) and size 19. World 2 stops at n = 4, size 25, and world 3 at n = 7,
    // size 34. With one open sofa n is -1 and the size 10.
    const float n = world == 3 && open >= 10 ? 7.0f : static_cast<float>(open - 2);
    switch (world) {
        case 2:
            target = {64.5f, 20, 5.1f};
            break;
        case 3:
            target = {30.5f - 2 * n, 20, -30.1f};
            break;
        default:
            target = base + engine::Vector3{-0.5f * n, 0, -n};
            break;
    }
    size = 13 + 3 * n;
    if (dataid == CameraView::Guide) {
        target = target + kGuideShift;
        const int guideId = IsUnitOf(GameDataID::Staff, unitKey)
                                ? CameraView::GuideId(GameDataID::Staff, unitKey)
                                : GameDataID::Staff;
        CameraView::GuideTo(finish, GameDataID::Staff, engine::Vector3{}, guideId);
    }
    return true;
}

bool StaffLounge::GetNextUpgradeTipPostion(engine::Vector3& position) {
    // `unlockRoom` serves as the index of the next closed sofa: with 6 sofas and 4 open it is sofa
    // 4, and with all 6 open 6 < 7 ends the search.
    if (SofaCount() < unlockRoom + 1) return false;
    const engine::Transform* seat0 = Sofa(unlockRoom)->seat[0].get();
    if (!seat0) return false;
    position = seat0->position();
    // An even index is the first sofa of its room; in world 3 its hint sits one unit lower on x.
    if (WorldContext::CurrentWorld() == 3 && unlockRoom % 2 == 0)
        position = position - engine::Vector3{1, 0, 0};
    return true;
}

void StaffLounge::CapacityUpdadta() {
    int open = 0, busy = 0;
    for (int k = 0; k < SofaCount(); ++k) {
        const LoungeSeat& sofa = *Sofa(k);
        if (!sofa.unlock) continue;
        ++open;
        // Busy covers every state but Rested, so a team resting on its sofa counts like one that
        // is away: 4 open sofas with one team away and one resting show 2 of 4.
        if (sofa.blackMenState != BlackMenState::Rested) ++busy;
    }
    const WorldCanvas* canvas = Canvas();
    if (CapacityLabels* label = canvas ? canvas->capacityText.get() : nullptr)
        label->SetCapacityText(busy, open, BuildType::StaffLounge);
}
