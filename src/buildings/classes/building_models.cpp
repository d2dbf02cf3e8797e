#include "buildings/classes/building_models.hpp"

#include "buildings/building_type.hpp"

// So far only the shared base model for every building id: the classes of the single buildings
// take its place one by one.
std::unique_ptr<BuildingBase> CreateBuildingModel(int buildingId) {
    if (!BuildingIds::IsBuildingId(buildingId)) return nullptr;
    return std::make_unique<BuildingBase>();
}
