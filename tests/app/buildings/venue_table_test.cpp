/*
 * Checks that the venue table agrees with itself and with the game's configuration. The first four
 * tests read only the table and its lookup functions, covering ids, build types, tags, registry
 * fields and unit ids. The last one loads worlds 1 to 3 in turn and looks up each configured unit
 * in the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "building_world_fixture.hpp"
#include "buildings/building_type.hpp"
#include "buildings/venue_table.hpp"

namespace {

TEST(VenueTable, EveryBuildingIdButTheSpecialOneHasExactlyOneRow) {
    for (int id = 0; id <= 30; ++id) {
        // Counting rows, rather than finding the first, also catches an id that is listed twice.
        const auto rows = std::count_if(Venues().begin(), Venues().end(),
                                        [id](const Venue& venue) { return venue.id() == id; });
        // The loop runs past both ends of 10 to 27, so ids such as 9 and 28 must find no row.
        const bool building = id >= 10 && id <= 27 && id != static_cast<int>(BuildingType::Special);
        EXPECT_EQ(rows, building ? 1 : 0) << id;
        EXPECT_EQ(FindVenueRow(id) != nullptr, building) << id;
    }
}

TEST(VenueTable, BuildTypesMapBothWaysAndRoundTrip) {
    for (const Venue& venue : Venues()) {
        if (venue.buildType) {
            EXPECT_EQ(ToBuildingType(*venue.buildType), venue.building) << venue.name;
        }
    }
    // Relies on the build types running without gaps from 0 to Carriage; one added after Carriage
    // would go unchecked here.
    for (int k = 0; k <= static_cast<int>(BuildType::Carriage); ++k) {
        const auto type = static_cast<BuildType>(k);
        const std::optional<BuildingType> building = ToBuildingType(type);
        ASSERT_EQ(building.has_value(), type != BuildType::VipCemetery) << k;
        if (building) {
            EXPECT_EQ(ToBuildType(*building), type) << k;
        }
    }
    EXPECT_EQ(ToBuildType(BuildingType::Vault), std::nullopt) << "the vault shows no capacity";
}

TEST(VenueTable, TagsAndRegistryFieldsNameOneVenueEach) {
    std::set<std::string_view> tags, fields;
    for (const Venue& venue : Venues()) {
        EXPECT_TRUE(tags.insert(venue.tag).second) << venue.name;
        EXPECT_TRUE(fields.insert(venue.registryField).second) << venue.name;
        // Compares addresses, so the lookup has to return the table's own row, not an equal copy.
        EXPECT_EQ(FindVenueRowByTag(venue.tag), &venue) << venue.name;
    }
    EXPECT_EQ(FindVenueRowByTag("unit"), nullptr);
}

TEST(VenueTable, UnitsBelongToTheirBuilding) {
    std::set<int> seen;
    for (const Venue& venue : Venues()) {
        EXPECT_FALSE(venue.units.empty()) << venue.name;
        for (int unit : venue.units) {
            // Integer division drops the last two digits: unit 1203 gives building 12.
            EXPECT_EQ(unit / 100, venue.id()) << unit;
            // The set spans all venues, so a unit shared by two of them fails as well.
            EXPECT_TRUE(seen.insert(unit).second) << unit << " listed twice";
            EXPECT_TRUE(IsUnitOf(venue.id(), unit)) << unit;
        }
    }
    EXPECT_FALSE(IsUnitOf(static_cast<int>(BuildingType::Staff), 1401));
    EXPECT_FALSE(IsUnitOf(static_cast<int>(BuildingType::Special), 2201));
}

// Every unit a world's configuration upgrades is a unit of the venue table.
using VenueTableUnits = BuildingWorld;

TEST_F(VenueTableUnits, CoverEveryConfiguredUnitOfEveryWorld) {
    for (int world = 1; world <= 3; ++world) {
        ASSERT_TRUE(DataCenter::Instance().Load(world));
        // With no rows the loop below would pass without checking anything.
        ASSERT_FALSE(Config().unitData.empty()) << world;
        for (const UnitData& row : Config().unitData)
            EXPECT_TRUE(IsUnitOf(row.unitID / 100, row.unitID))
                << "world " << world << ", unit " << row.unitID;
    }
}

}  // namespace
