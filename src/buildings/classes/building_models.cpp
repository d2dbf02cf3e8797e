/*
 * Makes a building's model through its venue row, or null without one.
 */
#include "buildings/classes/building_models.hpp"

#include "buildings/venue_table.hpp"

std::unique_ptr<BuildingBase> CreateBuildingModel(int buildingId) {
    const Venue* venue = FindVenue(buildingId);
    return venue ? venue->makeModel() : nullptr;
}
