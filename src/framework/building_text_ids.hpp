#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include "framework/log.hpp"

int BuildingIdByName(std::string_view name);

// The text key of a unit or building name: the first unit model of that name, else the model of
// the building of that name, else "NULL". `UnitModels` is a list of records with `name` and
// `LanguageId`; `BuildingModels` maps building ids to records with `LanguageId`.
template <class UnitModels, class BuildingModels>
std::string UnitTextId(std::string_view name, const UnitModels& unitModle,
                       const BuildingModels& idBuilingDict) {
    for (const auto& unit : unitModle)
        if (unit.name == name) return unit.LanguageId;
    const int buildingId = BuildingIdByName(name);
    if (buildingId < 0) return "NULL";
    auto building = idBuilingDict.find(buildingId);
    if (building == idBuilingDict.end()) {
        Log::Warn("G::GetBuilingUnitId-> no building model for " + std::string(name));
        return "NULL";
    }
    return building->second.LanguageId;
}

// The text key of a building's display name for an id given as decimal text: the first entry of
// `directorTextData` (records with `buildId` and `languageId`) carrying that id, else the entry
// at that position; "NULL" for a negative id, a text that is no number, or a position past the
// end.
template <class TextEntries>
std::string HandBookTextId(std::string_view idText, const TextEntries& directorTextData) {
    int id = 0;
    const char* end = idText.data() + idText.size();
    auto [parsedTo, error] = std::from_chars(idText.data(), end, id);
    if (error != std::errc() || parsedTo != end) {
        Log::Warn("G::GetBuilingUnitIdHandBook-> not an id: " + std::string(idText));
        return "NULL";
    }
    for (const auto& entry : directorTextData)
        if (entry.buildId == id) return entry.languageId;
    if (id < 0) return "NULL";
    if (static_cast<std::size_t>(id) >= std::size(directorTextData)) {
        Log::Warn("G::GetBuilingUnitIdHandBook-> no entry at " + std::to_string(id));
        return "NULL";
    }
    return directorTextData[static_cast<std::size_t>(id)].languageId;
}
