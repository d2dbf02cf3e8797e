#pragma once

#include <memory>

#include "buildings/building_base.hpp"

// The building class of a building id, not yet loaded (InitValue comes next); nullptr for an id
// without a class (22 and any id outside 10 to 27).
std::unique_ptr<BuildingBase> CreateBuildingModel(int buildingId);
