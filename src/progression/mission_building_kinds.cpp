#include "progression/mission_building_kinds.hpp"

#include <array>

namespace {

// The units whose levels count, in the order of their kinds from UpgradeParkingLotSpace on.
constexpr std::array<int, 51> kUnitIds{
    1001, 1101, 1102, 1105, 1103, 1104, 1301, 1302, 1201, 1202, 1401, 1402, 1403,
    1404, 1405, 1406, 1407, 1408, 1501, 1502, 1503, 1504, 1601, 1602, 1701, 1702,
    1801, 1802, 1803, 1804, 1901, 1902, 2001, 2002, 2003, 2101, 2102, 2301, 2302,
    2303, 2304, 2305, 2306, 2401, 2402, 2501, 2502, 2601, 2602, 2701, 2702};
// The buildings whose levels count, in the order of their kinds from UpgradeParking on.
constexpr std::array<int, 17> kBuildingIds{10, 11, 12, 13, 14, 15, 16, 17, 18,
                                           19, 20, 21, 23, 24, 25, 26, 27};
constexpr int kSpecialBuilding = 22;

}  // namespace

std::unordered_map<int, MissionConditionType> MissionBuildingKinds() {
    std::unordered_map<int, MissionConditionType> kinds;
    const int firstUnitKind = static_cast<int>(MissionConditionType::UpgradeParkingLotSpace);
    for (std::size_t i = 0; i < kUnitIds.size(); ++i)
        kinds[kUnitIds[i]] = static_cast<MissionConditionType>(firstUnitKind + static_cast<int>(i));
    const int firstBuildingKind = static_cast<int>(MissionConditionType::UpgradeParking);
    for (std::size_t i = 0; i < kBuildingIds.size(); ++i)
        kinds[kBuildingIds[i]] =
            static_cast<MissionConditionType>(firstBuildingKind + static_cast<int>(i));
    kinds[kSpecialBuilding] = MissionConditionType::Null;
    return kinds;
}
