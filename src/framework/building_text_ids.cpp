#include "framework/building_text_ids.hpp"

#include <array>
#include <utility>

namespace {

// Member names of the building ids, with the other names the game's objects and tables use.
constexpr std::array<std::pair<std::string_view, int>, 25> kBuildingIds{{
    {"None", 0},       {"Parking", 10},     {"Hall", 11},      {"Farewell", 12},
    {"Embalming", 13}, {"Cemetery", 14},    {"Staff", 15},     {"Vault", 16},
    {"Memorial", 17},  {"Cremation", 18},   {"Cremator", 18},  {"CremationIdle", 19},
    {"BoneAsh", 20},   {"WhiteCar", 21},    {"Special", 22},   {"SubsidiaryCemetery", 23},
    {"Shipyard", 24},  {"SaluteStand", 25}, {"Bartizan", 26},  {"Carriage", 27},
    {"Lounge", 19},    {"Cinerarium", 20},  {"Cemetery2", 23}, {"Shipyar", 24},
    {"Bartian", 26},
}};

}  // namespace

int BuildingIdByName(std::string_view name) {
    for (const auto& [memberName, id] : kBuildingIds)
        if (memberName == name) return id;
    return -1;
}
