#pragma once

// The venues of the game, one row each: every way the code names a venue, side by side. The
// building model class of each is listed one layer up, with the classes that know their venues
// (venues/classes/building_models.cpp).

#include <optional>
#include <span>
#include <string_view>

#include "data/enums.hpp"

enum class BuildType;  // buildings/building_type.hpp

struct Venue {
    BuildingType building = BuildingType::None;
    std::optional<BuildType> buildType;  // its capacity texts and timer boards, if any
    // A new model of its class in buildings/classes.
    std::string_view name;           // in plain words
    const char* tag = nullptr;       // the tag of its building collider (game/layer.hpp)
    bool tapSelects = false;         // whether a tap on that collider selects the building
    std::string_view registryField;  // the member of GameSceneManager that holds it
    std::span<const int> units;      // its unit ids, each building id × 100 + n

    int id() const { return static_cast<int>(building); }
};

// Every venue, in building id order (10 to 27 without 22), the order buildings load in.
std::span<const Venue> Venues();
// The venue of a building id; nullptr for any other number.
const Venue* FindVenueRow(int buildingId);
// Whether `unitId` is one of the units of building `buildingId`.
bool IsUnitOf(int buildingId, int unitId);
// The venue whose building collider carries `tag`; nullptr when none does.
const Venue* FindVenueRowByTag(std::string_view tag);

std::optional<BuildType> ToBuildType(BuildingType building);
// Nothing for a kind that no building has to itself (the VIP cemetery's texts).
std::optional<BuildingType> ToBuildingType(BuildType type);
