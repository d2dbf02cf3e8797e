#pragma once

#include "buildings/building_type_content.hpp"
#include "data/enums.hpp"
#include "engine/component.hpp"
#include "engine/content_values.hpp"
#include "engine/scene_loader.hpp"

// Marks the collider of a tappable unit inside a building (a room, a grave row, a parking space):
// a tap selects the building with this unit.
class BuildingTag : public engine::Cloneable<BuildingTag> {
  public:
    BuildingType buildingType = BuildingType::None;
    int tagId = 0;  // the unit to pre-select

    template <class V>
    void Fields(V& v) {
        v("buildingType", buildingType);
        v("tagId", tagId);
    }
    static void RegisterType() { engine::ComponentRegistry::Register<BuildingTag>("BuildingTag"); }
};
