/*
 * Translates enum values to and from the names used in configuration records. One constant table
 * per enum holds the pairs, and two templates search it, FromName by text and ToName by value. The
 * public functions bind a table to a template. The Parse functions build on the FromName ones and
 * add an error log and a bool result, so a caller chooses between handling an unknown name quietly
 * and having it reported.
 */
#include "data/enums.hpp"

#include <array>
#include <utility>

#include "engine/log.hpp"

namespace {

// Compares whole names with case, so "Money" matches while "money" and an empty text give nothing.
// The view need not end in a null character.
template <class E, std::size_t N>
std::optional<E> FromName(const std::array<std::pair<const char*, E>, N>& names,
                          std::string_view name) {
    for (const auto& [n, value] : names)
        if (name == n) return value;
    return std::nullopt;
}

// The first row with the value wins. A value without a row gives an empty string, never null, and
// the returned pointer refers to a literal that lives as long as the program.
template <class E, std::size_t N>
const char* ToName(const std::array<std::pair<const char*, E>, N>& names, E value) {
    for (const auto& [n, v] : names)
        if (v == value) return n;
    return "";
}

// The row count is part of the type, so change it together with the rows. Too many rows do not
// compile; too few leave a null name at the end, which FromName must not compare. The same holds
// for the tables below.
const std::array<std::pair<const char*, ResourcesType>, 15> kResources{{
    {"None", ResourcesType::None},
    {"Money", ResourcesType::Money},
    {"Diamond", ResourcesType::Diamond},
    {"Coin", ResourcesType::Coin},
    {"Ticket", ResourcesType::Ticket},
    {"Income", ResourcesType::Income},
    {"Jewel", ResourcesType::Jewel},
    {"PianoPlayer", ResourcesType::PianoPlayer},
    {"FreeChest", ResourcesType::FreeChest},
    {"RareChest", ResourcesType::RareChest},
    {"EpicChest", ResourcesType::EpicChest},
    {"RareCard", ResourcesType::RareCard},
    {"EpicCard", ResourcesType::EpicCard},
    {"Star", ResourcesType::Star},
    {"OfflineTime", ResourcesType::OfflineTime},
}};

// "None" is an ordinary row here: reading it succeeds with ChestType::None, unlike an unknown
// name, which gives no value.
const std::array<std::pair<const char*, ChestType>, 7> kChest{{
    {"None", ChestType::None},
    {"Free", ChestType::Free},
    {"Rare", ChestType::Rare},
    {"Epic", ChestType::Epic},
    {"Newbie", ChestType::Newbie},
    {"Special", ChestType::Special},
    {"Almost", ChestType::Almost},
}};

const std::array<std::pair<const char*, ChestItemType>, 6> kChestItem{{
    {"None", ChestItemType::None},
    {"Money", ChestItemType::Money},
    {"Coin", ChestItemType::Coin},
    {"RareCard", ChestItemType::RareCard},
    {"EpicCard", ChestItemType::EpicCard},
    {"SpecifiedCard", ChestItemType::SpecifiedCard},
}};

const std::array<std::pair<const char*, RepairLimitType>, 4> kRepairLimit{{
    {"None", RepairLimitType::None},
    {"Star", RepairLimitType::Star},
    {"UpgradeValue", RepairLimitType::UpgradeValue},
    {"Mission", RepairLimitType::Mission},
}};

// Read only from value to name, by DataTypeName. There is no None row.
const std::array<std::pair<const char*, DataType>, 5> kDataType{{
    {"Charage", DataType::Charage},
    {"Time", DataType::Time},
    {"Function", DataType::Function},
    {"Speed", DataType::Speed},
    {"UnlckCount", DataType::UnlckCount},
}};

// On failure out is left untouched, so a default set by the caller survives. The log names both
// the record and the text that was not found; an empty name counts as not found.
template <class E>
bool ParseOrLog(std::optional<E> parsed, std::string_view name, E& out, std::string_view record) {
    if (parsed) {
        out = *parsed;
        return true;
    }
    engine::LogError("配置表" + std::string(record) + "中找不到键值：" + std::string(name));
    return false;
}

}  // namespace

std::optional<ResourcesType> ResourcesTypeFromName(std::string_view name) {
    return FromName(kResources, name);
}
std::optional<ChestType> ChestTypeFromName(std::string_view name) {
    return FromName(kChest, name);
}
std::optional<ChestItemType> ChestItemTypeFromName(std::string_view name) {
    return FromName(kChestItem, name);
}
std::optional<RepairLimitType> RepairLimitTypeFromName(std::string_view name) {
    return FromName(kRepairLimit, name);
}

const char* ResourcesTypeName(ResourcesType type) {
    return ToName(kResources, type);
}
const char* ChestTypeName(ChestType type) {
    return ToName(kChest, type);
}
const char* ChestItemTypeName(ChestItemType type) {
    return ToName(kChestItem, type);
}
const char* DataTypeName(DataType type) {
    return ToName(kDataType, type);
}

// Use this form when a bad name should be logged against its record. For "Gold" it logs, returns
// false and keeps out, whereas ResourcesTypeFromName would return an empty optional silently.
bool ParseResourcesType(std::string_view name, ResourcesType& out, std::string_view record) {
    return ParseOrLog(ResourcesTypeFromName(name), name, out, record);
}
bool ParseChestType(std::string_view name, ChestType& out, std::string_view record) {
    return ParseOrLog(ChestTypeFromName(name), name, out, record);
}
bool ParseChestItemType(std::string_view name, ChestItemType& out, std::string_view record) {
    return ParseOrLog(ChestItemTypeFromName(name), name, out, record);
}
bool ParseRepairLimitType(std::string_view name, RepairLimitType& out, std::string_view record) {
    return ParseOrLog(RepairLimitTypeFromName(name), name, out, record);
}
