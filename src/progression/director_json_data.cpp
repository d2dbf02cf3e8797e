/*
 * Builds the look-ups over a scene's manager table and hands the managers on to the effect table,
 * whose contents can then be listed as text.
 */
#include "progression/director_json_data.hpp"

#include <sstream>

#include "progression/direcot_effect_data.hpp"

void DirectorJsonData::Init() {
    directorDatasDict.clear();
    for (const DirectorData& data : directorDatas)
        directorDatasDict.insert_or_assign(data.id, data);
    directorTextDataDict.clear();
    for (const DirectorTextData& text : directorTextData)
        directorTextDataDict.insert_or_assign(text.buildId, text);
    DirecotEffectData::Init(directorDatas);
}

void DirectorJsonData::UpDirectorEffectData() {
    directorEffectString.clear();
    // The list is a snapshot, with texts such as "parking_income:0.05"; later effect changes need
    // another call.
    for (const auto& [key, value] : DirecotEffectData::directorEffect.entries()) {
        std::ostringstream line;
        line << key << ":" << value;
        directorEffectString.push_back(line.str());
    }
}
