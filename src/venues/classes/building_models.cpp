/*
 * Turns a building id into a new object of the class that handles that building, handed over as a
 * pointer to the shared base. The caller owns the result and works with it through the virtual
 * methods of BuildingBase, without knowing the concrete class. Each call makes a fresh object, and
 * nothing is cached or registered here.
 */
#include "venues/classes/building_models.hpp"

#include "venues/classes/bone_ash_building.hpp"
#include "venues/classes/car_buildings.hpp"
#include "venues/classes/cemetery_buildings.hpp"
#include "venues/classes/cremation_buildings.hpp"
#include "venues/classes/embalming_building.hpp"
#include "venues/classes/farewell_building.hpp"
#include "venues/classes/hall_building.hpp"
#include "venues/classes/memorial_building.hpp"
#include "venues/classes/parking_building.hpp"
#include "venues/classes/port_seat_buildings.hpp"
#include "venues/classes/shipyard_building.hpp"
#include "venues/classes/staff_building.hpp"
#include "venues/classes/vault_building.hpp"

namespace {

// Converts to the base pointer inside, so all the cases return the same type.
template <class Model>
std::unique_ptr<BuildingBase> Make() {
    return std::make_unique<Model>();
}

}  // namespace

std::unique_ptr<BuildingBase> CreateBuildingModel(int buildingId) {
    using B = BuildingType;
    // The id is cast without a range check; a value that matches no case ends in the default. A
    // new building class needs its own case here, or its id silently yields no model.
    switch (static_cast<BuildingType>(buildingId)) {
        case B::Parking:
            return Make<ParkingBuilding>();
        case B::Hall:
            return Make<HallBuilding>();
        case B::Farewell:
            return Make<FarewellBuilding>();
        case B::Embalming:
            return Make<EmbalmingBuilding>();
        case B::Cemetery:
            return Make<CemeteryBuilding>();
        case B::Staff:
            return Make<StaffBuilding>();
        case B::Vault:
            return Make<VaultBuilding>();
        case B::Memorial:
            return Make<MemorialBuilding>();
        case B::Cremation:
            return Make<CremationBuilding>();
        case B::CremationIdle:
            return Make<CremationIdleBuilding>();
        case B::BoneAsh:
            return Make<BoneAshBuilding>();
        case B::WhiteCar:
            return Make<WhiteCarBuilding>();
        case B::SubsidiaryCemetery:
            return Make<SubsidiaryCemeteryBuilding>();
        case B::Shipyard:
            return Make<ShipyardBuilding>();
        case B::SaluteStand:
            return Make<SaluteStandBuilding>();
        case B::Bartizan:
            return Make<BartizanBuilding>();
        case B::Carriage:
            return Make<CarriageBuilding>();
        default:
            // An id without a class is an ordinary result and is not logged here, so the caller
            // has to test the pointer before using it.
            return nullptr;
    }
}
