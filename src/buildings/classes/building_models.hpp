#pragma once

#include <memory>

#include "buildings/building_base.hpp"

// The building model of a building id, not yet loaded; nothing for an id without a model (22 and
// ids that are no building).
std::unique_ptr<BuildingBase> CreateBuildingModel(int buildingId);
