#pragma once

#include "buildings/building_type.hpp"
#include "engine/object.hpp"
#include "engine/ui/text.hpp"
#include "game/capacity_labels.hpp"

// The venues' capacity labels over the world: each reads use over capacity, red when full.
class CapacityText : public engine::Cloneable<CapacityText, CapacityLabels> {
  public:
    engine::Ref<engine::Text> parkingLotText, receptionText, churchText, morgueText, cemeteryText,
        vipCemeteryText, SubsidiaryCemeteryText, staffText;
    engine::Ref<engine::Text> bone_1, bone_2;  // the columbarium's two rooms

    template <class V>
    void Fields(V& v) {
        v("parkingLotText", parkingLotText);
        v("receptionText", receptionText);
        v("churchText", churchText);
        v("morgueText", morgueText);
        v("cemeteryText", cemeteryText);
        v("vipCemeteryText", vipCemeteryText);
        v("SubsidiaryCemeteryText", SubsidiaryCemeteryText);
        v("staffText", staffText);
        v("bone_1", bone_1);
        v("bone_2", bone_2);
    }

    // "use/max", each of at least two digits, into the label of `type`, white, or red when
    // use ≥ max. The kinds without a label change nothing.
    void SetCapacityText(int use, int max, BuildType type) override;
    // The same into a columbarium room's label, shown first: room 1, else room 2.
    void SetCapacityBoneText(int use, int max, int index) override;

    static void RegisterType();

  private:
    engine::Text* LabelOf(BuildType type) const;
};
