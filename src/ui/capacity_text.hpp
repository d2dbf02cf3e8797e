#pragma once

#include <vector>

#include "buildings/building_type.hpp"
#include "engine/object.hpp"
#include "engine/ui/text.hpp"
#include "game/capacity_labels.hpp"

// The venues' capacity labels over the world. So far only the label of each venue kind and the
// writing of its use over its capacity.
class CapacityText : public engine::Cloneable<CapacityText, CapacityLabels> {
  public:
    std::vector<engine::Ref<engine::Text>> labels;  // indexed by BuildType

    template <class V>
    void Fields(V& v) {
        v("labels", labels);
    }

    // "use/max" as two-digit numbers into the label of `type`, red when use ≥ max; a kind
    // without a label is skipped.
    void SetCapacityText(int use, int max, BuildType type) override;

    static void RegisterType();
};
