#pragma once

#include "buildings/building_type_content.hpp"
#include "data/enums.hpp"
#include "engine/component.hpp"

// Marks a next-upgrade hint or an upgrade-effect template of the scene: the building and the unit
// it belongs to.
class UpgradeTipItem : public engine::Cloneable<UpgradeTipItem> {
  public:
    BuildingType buildingType = BuildingType::None;
    int focusOnUnitId = 0;

    template <class V>
    void Fields(V& v) {
        v("buildingType", buildingType);
        v("focusOnUnitId", focusOnUnitId);
    }
    static void RegisterType();
};
