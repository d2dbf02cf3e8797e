/*
 * Turns use and capacity figures into label text and colour, for one label per venue kind or for
 * one of two rooms. Both setters only choose a label and hand it to the same formatter, so a
 * change of format there reaches all of them.
 */
#include "ui/capacity_text.hpp"

#include <cstdio>

#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"

namespace {
// Pads with zeros and compares inclusively: 3 of 12 gives a white "03/12", 12 of 12 a red "12/12",
// and 0 of 0 is red too.
void WriteCapacity(engine::Text& label, int use, int max) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d", use, max);
    label.set_text(text);
    label.set_color(use >= max ? engine::Color{1, 0, 0, 1} : engine::Color::White());
}
}  // namespace

engine::Text* CapacityText::LabelOf(BuildType type) const {
    switch (type) {
        case BuildType::ParkingLot:
            return parkingLotText.get();
        case BuildType::Reception:
            return receptionText.get();
        case BuildType::Church:
            return churchText.get();
        case BuildType::Morgue:
            return morgueText.get();
        case BuildType::Cemetery:
            return cemeteryText.get();
        case BuildType::VipCemetery:
            return vipCemeteryText.get();
        case BuildType::StaffLounge:
            return staffText.get();
        case BuildType::SubsidiaryCemetery:
            return SubsidiaryCemeteryText.get();
        default:
            return nullptr;
    }
}

void CapacityText::SetCapacityText(int use, int max, BuildType type) {
    if (engine::Text* label = LabelOf(type)) WriteCapacity(*label, use, max);
}

void CapacityText::SetCapacityBoneText(int use, int max, int index) {
    engine::Text* label = (index == 1 ? bone_1 : bone_2).get();
    if (!label) return;
    // The room labels may start switched off, unlike the path through SetCapacityText, which never
    // activates a label.
    label->gameObject().SetActive(true);
    WriteCapacity(*label, use, max);
}

void CapacityText::RegisterType() {
    engine::ComponentRegistry::Register<CapacityText>("CapacityText");
}
