#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/progress_records.hpp"

// The manager table of a world scene ("GameData/managerdata") with its look-ups.
struct DirectorJsonData {
    std::vector<DirectorData> directorDatas;
    std::map<int, DirectorData> directorDatasDict;  // by id
    std::vector<DirectorTextData> directorTextData;
    std::map<int, DirectorTextData> directorTextDataDict;  // by building id
    std::vector<std::string> directorEffectString;         // a listing of the effect table

    // Fills the look-ups (a repeated key replaces the earlier entry), then rebuilds the effect
    // table from the managers.
    void Init();
    // Lists the effect table, one "key:value" text per entry in the table's order.
    void UpDirectorEffectData();
};
