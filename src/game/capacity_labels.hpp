#pragma once

#include "engine/component.hpp"

enum class BuildType;  // buildings/building_type.hpp

// The venues' capacity labels over the world, as the venues write them; the UI's capacity text
// implements it.
class CapacityLabels : public engine::Component {
  public:
    // "use/max" into the label of `type`; a kind without a label is skipped.
    virtual void SetCapacityText(int use, int max, BuildType type) = 0;
    // The same for the columbarium's rooms: room 1, else room 2.
    virtual void SetCapacityBoneText(int use, int max, int index) = 0;
};
