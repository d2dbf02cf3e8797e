#pragma once

#include <array>
#include <charconv>
#include <string>

#include "data/enums.hpp"

// The venue kind of a capacity text of the HUD or of a world-space timer board.
enum class BuildType {
    ParkingLot = 0,
    Reception = 1,
    Church = 2,
    Morgue = 3,
    Cemetery = 4,
    VipCemetery = 5,
    StaffLounge = 6,
    Memorial = 7,
    Cremation = 8,
    CremationIdle = 9,
    BoneAsh = 10,
    WhiteCar = 11,
    SubsidiaryCemetery = 12,
    Shipyard = 13,
    SaluteStand = 14,
    Bartizan = 15,
    Carriage = 16,
};

// The id scheme of buildings, units and their data rows: a building id is a `BuildingType` value
// (10 to 27 without 22; the venues are listed in buildings/venue_table.hpp), a unit id is
// building id × 100 + n, a data id is unit id × 10 + k.
namespace BuildingIds {

// The three parking spaces of a parking data row: the ids made of the unit id followed by
// 3k - 2, 3k - 1 and 3k, k being the row's number within the unit (data id mod unit id). All 0
// when the data id has no row number within that unit; an id past 32 bits is 0.
inline std::array<int, 3> ParkingSpaceIds(int unitID, int dataID) {
    const int k = unitID > 0 ? dataID % unitID : 0;
    std::array<int, 3> ids{};
    if (k < 1) return ids;
    for (int i = 0; i < 3; ++i) {
        const std::string text = std::to_string(unitID) + std::to_string(3LL * k - 2 + i);
        std::from_chars(text.data(), text.data() + text.size(), ids[i]);  // 0 past 32 bits
    }
    return ids;
}

}  // namespace BuildingIds
