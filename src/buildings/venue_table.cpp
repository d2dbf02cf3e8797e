/*
 * Holds one constant row per venue and answers lookups by building id, collider tag or kind. Each
 * lookup walks the rows in order and gives the first match or an empty result. The rows point at
 * the unit lists above them, and both last as long as the program, so the pointers and spans
 * handed out stay valid.
 */
#include "buildings/venue_table.hpp"

#include <algorithm>
#include <array>

#include "buildings/building_type.hpp"
#include "data/data_center.hpp"
#include "game/layer.hpp"

namespace {

using Id = GameDataID;
using B = BuildingType;
using T = BuildType;

// Each list backs the units span of one row, which holds no copy, so the lists must keep static
// storage. A unit left out here is not recognised by IsUnitOf.
constexpr int kParking[] = {Id::ParkingSpace};
constexpr int kHall[] = {Id::Receptionist, Id::ReceptionTime, Id::PassengerFlowTime,
                         Id::NewCustomerCD, Id::Flowers};
constexpr int kFarewell[] = {Id::ChurchTable, Id::ChurchChargeTable};
constexpr int kEmbalming[] = {Id::DressingRoom, Id::UsedRoomTime};
constexpr int kCemetery[] = {Id::BuryRow,         Id::BuryColumn,   Id::BuryProfit,
                             Id::BuryResetTime,   Id::BuryCarCount, Id::BuryCarProfit,
                             Id::BuryDiggingTime, Id::BuryBuryTime};
constexpr int kStaff[] = {Id::StaffCount, Id::StaffIdleTime, Id::StaffSpeed, Id::StaffProfit};
constexpr int kVault[] = {Id::VaultMoney, Id::VaultOfflineEarn};
constexpr int kMemorial[] = {Id::MemorialRoom, Id::Memorialefficiency};
constexpr int kCremation[] = {Id::CremationStove, Id::CremationTime, Id::PickupAshes,
                              Id::CremationCD};
constexpr int kCremationIdle[] = {Id::CremationIdleSeat, Id::IdleSeatIncome};
constexpr int kBoneAsh[] = {Id::BoneAshRoom, Id::BoneAshRoomCapacity, Id::BoneAshRoomCD};
constexpr int kWhiteCar[] = {Id::WhiteCarCount, Id::WhiteCarIncome};
constexpr int kSubsidiaryCemetery[] = {Id::SubsidiaryBuryRow,         Id::SubsidiaryBuryColumn,
                                       Id::SubsidiaryBuryCharge,      Id::SubsidiaryBuryResetTime,
                                       Id::SubsidiaryBuryDiggingTime, Id::SubsidiaryBuryBuryTime};
constexpr int kShipyard[] = {Id::PortShipCount, Id::PortShipMakeSpeed};
constexpr int kSaluteStand[] = {Id::PortSaluteStandCount, Id::PortSaluteStandTime};
constexpr int kBartizan[] = {Id::PortBartizanCount, Id::PortBartizanSpeed};
constexpr int kCarriage[] = {Id::PortCarriageCount, Id::PortCarriageCharge};

// The vault's tap collects the tips first and selects only when there are none; the second
// cemetery's tag is its locked area's; a tap on a port venue selects nothing.
const std::array<Venue, 17> kVenues{{
    {B::Parking, T::ParkingLot, "parking lot", Tag::PARKING, true, "parkingLot", kParking},
    {B::Hall, T::Reception, "reception", Tag::RECEPTION, true, "reception", kHall},
    {B::Farewell, T::Church, "church", Tag::CHURCH, true, "church", kFarewell},
    {B::Embalming, T::Morgue, "morgue", Tag::MORGUE, true, "morgue", kEmbalming},
    {B::Cemetery, T::Cemetery, "cemetery", Tag::CEMETERY, true, "cemetery", kCemetery},
    {B::Staff, T::StaffLounge, "staff lounge", Tag::STAFF, true, "staffLounge", kStaff},
    {B::Vault, std::nullopt, "tip vault", Tag::VAULT, true, "vault", kVault},
    {B::Memorial, T::Memorial, "farewell rooms", Tag::Memorial, true, "memorial", kMemorial},
    {B::Cremation, T::Cremation, "cremation furnaces", Tag::Cremation, true, "cremation",
     kCremation},
    {B::CremationIdle, T::CremationIdle, "crematorium lounge", Tag::CremationIdle, true,
     "cremationIdle", kCremationIdle},
    {B::BoneAsh, T::BoneAsh, "columbarium", Tag::BoneAsh, true, "boneAsh", kBoneAsh},
    {B::WhiteCar, T::WhiteCar, "shuttle cars", Tag::WhiteCar, true, "whiteCar", kWhiteCar},
    {B::SubsidiaryCemetery, T::SubsidiaryCemetery, "second cemetery", Tag::SubsidiaryCemetery,
     false, "subsidiaryCemetery", kSubsidiaryCemetery},
    {B::Shipyard, T::Shipyard, "shipyard", Tag::SHIPYARD, false, "shipyard", kShipyard},
    {B::SaluteStand, T::SaluteStand, "salute stand", Tag::SALUTESTAND, false, "saluteStand",
     kSaluteStand},
    {B::Bartizan, T::Bartizan, "watchtowers", Tag::BARTIZAN, false, "bartizan", kBartizan},
    {B::Carriage, T::Carriage, "carriages", Tag::CARRIAGE, false, "carriage", kCarriage},
}};

}  // namespace

// The size given for kVenues must match its rows. Too many rows do not compile, but too few leave
// default rows at the end, whose null tag must not reach the text comparison in FindVenueRowByTag.
std::span<const Venue> Venues() {
    return kVenues;
}

// The id is searched for and never used as an index: row 0 is building 10 and, past the gap at 22,
// row 13 is building 24. Any int may be passed; 22 or -1 gives nullptr.
const Venue* FindVenueRow(int buildingId) {
    auto it = std::find_if(kVenues.begin(), kVenues.end(),
                           [buildingId](const Venue& venue) { return venue.id() == buildingId; });
    return it != kVenues.end() ? &*it : nullptr;
}

// Goes by the row's list and not by arithmetic on the id: 1099 / 100 is 10, yet 1099 is a unit of
// building 10 only if kParking lists it. An unknown building gives false.
bool IsUnitOf(int buildingId, int unitId) {
    const Venue* venue = FindVenueRow(buildingId);
    return venue &&
           std::find(venue->units.begin(), venue->units.end(), unitId) != venue->units.end();
}

// Comparing with a string_view compares the characters, not the addresses, so the tag may come
// from any string.
const Venue* FindVenueRowByTag(std::string_view tag) {
    auto it = std::find_if(kVenues.begin(), kVenues.end(),
                           [tag](const Venue& venue) { return venue.tag == tag; });
    return it != kVenues.end() ? &*it : nullptr;
}

// Empty in two cases that the caller cannot tell apart: no row for the building, or a row without
// a kind, as for the vault.
std::optional<BuildType> ToBuildType(BuildingType building) {
    const Venue* venue = FindVenueRow(static_cast<int>(building));
    return venue ? venue->buildType : std::nullopt;
}

// An empty optional never equals a value, so the vault's row cannot match by accident.
std::optional<BuildingType> ToBuildingType(BuildType type) {
    auto it = std::find_if(kVenues.begin(), kVenues.end(),
                           [type](const Venue& venue) { return venue.buildType == type; });
    if (it == kVenues.end()) return std::nullopt;
    return it->building;
}
