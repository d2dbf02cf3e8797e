#pragma once

// Enumerations that the configuration records carry by name (Parts 1.112, 1.113, 2.103, 4.101),
// and the by-name parse of the records' after-read steps.
//
// Overlap note: `ResourcesType` belongs to Part 2.103 and `BuildingType` / `DataType` to
// Part 4.101; they are declared here because the records of subsystem 1 parse and use them.

#include <optional>
#include <string>
#include <string_view>

enum class ResourcesType {
    None = 0,
    Money = 1,
    Diamond = 2,
    Coin = 3,
    Ticket = 4,
    Income = 5,
    Jewel = 6,
    PianoPlayer = 7,
    FreeChest = 8,
    RareChest = 9,
    EpicChest = 10,
    RareCard = 11,
    EpicCard = 12,
    Star = 13,
    OfflineTime = 14,
};

enum class ChestType {
    None = 0,
    Free = 1,
    Rare = 2,
    Epic = 3,
    Newbie = 4,
    Special = 5,
    Almost = 99999,
};

enum class ChestItemType {
    None = 0,
    Money = 1,
    Coin = 2,
    RareCard = 3,
    EpicCard = 4,
    SpecifiedCard = 5
};

enum class RepairLimitType { None = 0, Star = 1, UpgradeValue = 2, Mission = 3 };

enum class BuildingType {
    None = 0,
    Parking = 10,
    Hall = 11,
    Farewell = 12,
    Embalming = 13,
    Cemetery = 14,
    Staff = 15,
    Vault = 16,
    Memorial = 17,
    Cremation = 18,
    Cremator = 18,
    CremationIdle = 19,
    BoneAsh = 20,
    WhiteCar = 21,
    Special = 22,
    SubsidiaryCemetery = 23,
    Shipyard = 24,
    SaluteStand = 25,
    Bartizan = 26,
    Carriage = 27,
};

// Value kind of a unit data row (`UnitData.dataType`), the authors' spellings.
enum class DataType { Charage = 0, Time = 1, Function = 2, Speed = 3, UnlckCount = 4 };

enum class DirectorQuality { Rare = 1, Epic = 2 };

// Member names of the enumerations, as the configuration writes them.
std::optional<ResourcesType> ResourcesTypeFromName(std::string_view name);
std::optional<ChestType> ChestTypeFromName(std::string_view name);
std::optional<ChestItemType> ChestItemTypeFromName(std::string_view name);
std::optional<RepairLimitType> RepairLimitTypeFromName(std::string_view name);

const char* ResourcesTypeName(ResourcesType type);
const char* ChestTypeName(ChestType type);
const char* ChestItemTypeName(ChestItemType type);
const char* DataTypeName(DataType type);

// The after-read parse: sets `out` from `name`; an unknown name is a data error that is logged
// ("配置表" + record + "中找不到键值：" + name) and keeps `out` as it was. Returns whether it
// parsed.
bool ParseResourcesType(std::string_view name, ResourcesType& out, std::string_view record);
bool ParseChestType(std::string_view name, ChestType& out, std::string_view record);
bool ParseChestItemType(std::string_view name, ChestItemType& out, std::string_view record);
bool ParseRepairLimitType(std::string_view name, RepairLimitType& out, std::string_view record);
