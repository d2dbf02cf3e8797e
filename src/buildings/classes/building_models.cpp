#include "buildings/classes/building_models.hpp"

#include "buildings/classes/bone_ash_building.hpp"
#include "buildings/classes/car_buildings.hpp"
#include "buildings/classes/cemetery_buildings.hpp"
#include "buildings/classes/cremation_buildings.hpp"
#include "buildings/classes/embalming_building.hpp"
#include "buildings/classes/farewell_building.hpp"
#include "buildings/classes/hall_building.hpp"
#include "buildings/classes/memorial_building.hpp"
#include "buildings/classes/parking_building.hpp"
#include "buildings/classes/port_seat_buildings.hpp"
#include "buildings/classes/shipyard_building.hpp"
#include "buildings/classes/staff_building.hpp"
#include "buildings/classes/vault_building.hpp"

std::unique_ptr<BuildingBase> CreateBuildingModel(int buildingId) {
    switch (buildingId) {
        case 10:
            return std::make_unique<ParkingBuilding>();
        case 11:
            return std::make_unique<HallBuilding>();
        case 12:
            return std::make_unique<FarewellBuilding>();
        case 13:
            return std::make_unique<EmbalmingBuilding>();
        case 14:
            return std::make_unique<CemeteryBuilding>();
        case 15:
            return std::make_unique<StaffBuilding>();
        case 16:
            return std::make_unique<VaultBuilding>();
        case 17:
            return std::make_unique<MemorialBuilding>();
        case 18:
            return std::make_unique<CremationBuilding>();
        case 19:
            return std::make_unique<CremationIdleBuilding>();
        case 20:
            return std::make_unique<BoneAshBuilding>();
        case 21:
            return std::make_unique<WhiteCarBuilding>();
        case 23:
            return std::make_unique<SubsidiaryCemeteryBuilding>();
        case 24:
            return std::make_unique<ShipyardBuilding>();
        case 25:
            return std::make_unique<SaluteStandBuilding>();
        case 26:
            return std::make_unique<BartizanBuilding>();
        case 27:
            return std::make_unique<CarriageBuilding>();
        default:
            return nullptr;
    }
}
