/*
 * Passes the venues' use and maximum figures on to the labels of the scene canvas, which are
 * looked up afresh on each call, so no pointer is kept from one call to the next.
 */
#include "venues/capacity_label.hpp"

#include "game/capacity_labels.hpp"
#include "game/find_venue.hpp"
#include "game/world_canvas.hpp"

namespace capacity_label {
namespace {
CapacityLabels* Labels() {
    const WorldCanvas* canvas = FindVenue(&GameSceneManager::sceneCanvas);
    return canvas ? canvas->capacityText.get() : nullptr;
}
}  // namespace

void Write(int use, int max, BuildType type) {
    if (CapacityLabels* labels = Labels()) labels->SetCapacityText(use, max, type);
}

void WriteBone(int use, int max, int room) {
    if (CapacityLabels* labels = Labels()) labels->SetCapacityBoneText(use, max, room);
}

}  // namespace capacity_label
