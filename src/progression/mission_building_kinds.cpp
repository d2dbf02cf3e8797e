/*
 * Builds the lookup from a building or unit id to the mission kind that its level counts for. Two
 * lists hold the ids in the order of consecutive kinds, so the position of an id alone decides its
 * kind. Inserting, removing or moving an entry therefore shifts the kinds of its neighbours, and
 * the lists have to change together with the enumeration. MissionMgr keeps the result and looks
 * ids up in it when a building or unit reports a new level.
 */
#include "progression/mission_building_kinds.hpp"

#include <array>

#include "data/data_center.hpp"

namespace {

using Id = GameDataID;

// The units whose levels count, in the order of their kinds from UpgradeParkingLotSpace on.
constexpr std::array<int, 51> kUnitIds = {Id::ParkingSpace,
                                          Id::Receptionist,
                                          Id::ReceptionTime,
                                          Id::Flowers,
                                          Id::PassengerFlowTime,
                                          Id::NewCustomerCD,
                                          Id::DressingRoom,
                                          Id::UsedRoomTime,
                                          Id::ChurchTable,
                                          Id::ChurchChargeTable,
                                          Id::BuryRow,
                                          Id::BuryColumn,
                                          Id::BuryProfit,
                                          Id::BuryResetTime,
                                          Id::BuryCarCount,
                                          Id::BuryCarProfit,
                                          Id::BuryDiggingTime,
                                          Id::BuryBuryTime,
                                          Id::StaffCount,
                                          Id::StaffIdleTime,
                                          Id::StaffSpeed,
                                          Id::StaffProfit,
                                          Id::VaultMoney,
                                          Id::VaultOfflineEarn,
                                          Id::MemorialRoom,
                                          Id::Memorialefficiency,
                                          Id::CremationStove,
                                          Id::CremationTime,
                                          Id::PickupAshes,
                                          Id::CremationCD,
                                          Id::CremationIdleSeat,
                                          Id::IdleSeatIncome,
                                          Id::BoneAshRoom,
                                          Id::BoneAshRoomCapacity,
                                          Id::BoneAshRoomCD,
                                          Id::WhiteCarCount,
                                          Id::WhiteCarIncome,
                                          Id::SubsidiaryBuryRow,
                                          Id::SubsidiaryBuryColumn,
                                          Id::SubsidiaryBuryCharge,
                                          Id::SubsidiaryBuryResetTime,
                                          Id::SubsidiaryBuryDiggingTime,
                                          Id::SubsidiaryBuryBuryTime,
                                          Id::PortShipCount,
                                          Id::PortShipMakeSpeed,
                                          Id::PortSaluteStandCount,
                                          Id::PortSaluteStandTime,
                                          Id::PortBartizanCount,
                                          Id::PortBartizanSpeed,
                                          Id::PortCarriageCount,
                                          Id::PortCarriageCharge};
// The buildings whose levels count, in the order of their kinds from UpgradeParking on.
constexpr std::array<int, 17> kBuildingIds = {
    Id::Parking,  Id::Hall,     Id::Farewell,           Id::Embalming, Id::Cemetery,
    Id::Staff,    Id::Vault,    Id::Memorial,           Id::Cremation, Id::CremationIdle,
    Id::BoneAsh,  Id::WhiteCar, Id::SubsidiaryCemetery, Id::Shipyard,  Id::SaluteStand,
    Id::Bartizan, Id::Carriage};

}  // namespace

// Makes a new map at each call; MissionMgr::InitValue stores one at the start of a world. Should
// an id occur twice, the later assignment replaces the earlier one, so buildings win over units
// and the entry for Special wins over both.
std::unordered_map<int, MissionConditionType> MissionBuildingKinds() {
    std::unordered_map<int, MissionConditionType> kinds;
    const int firstUnitKind = static_cast<int>(MissionConditionType::UpgradeParkingLotSpace);
    // The index is the distance from the first unit kind: Flowers, at index 3, gets the kind three
    // after UpgradeParkingLotSpace. The array size has to match the number of ids, as missing ones
    // would be filled with 0 and give id 0 a kind.
    for (std::size_t i = 0; i < kUnitIds.size(); ++i)
        kinds[kUnitIds[i]] = static_cast<MissionConditionType>(firstUnitKind + static_cast<int>(i));
    const int firstBuildingKind = static_cast<int>(MissionConditionType::UpgradeParking);
    // The same rule from the first building kind on: Parking, at index 0, gets UpgradeParking
    // itself, and Cemetery, at index 4, the kind four after it.
    for (std::size_t i = 0; i < kBuildingIds.size(); ++i)
        kinds[kBuildingIds[i]] =
            static_cast<MissionConditionType>(firstBuildingKind + static_cast<int>(i));
    // Null marks an id that is known but counts for no mission. BuildingUpgradeMission tests for
    // it and sends no report, just as for an id that is missing from the map.
    kinds[GameDataID::Special] = MissionConditionType::Null;
    return kinds;
}
