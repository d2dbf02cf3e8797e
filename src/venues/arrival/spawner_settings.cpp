/*
 * Reads the star row, ad ratios and speeds from the loaded game data at each call and falls back
 * to default values without it, so callers need no null check.
 */
#include "venues/arrival/spawner_settings.hpp"

#include <string>

#include "data/data_center.hpp"
#include "engine/log.hpp"
#include "progression/direcot_effect_data.hpp"

namespace SpawnerSettings {

float ExtraCustomerBonus() {
    return DirecotEffectData::Effect("reception_new_customer");
}

SpawnRange SpawnTimeRange(int starLevel) {
    const GameData* gd = DataCenter::Instance().gd.get();
    if (!gd) return {};
    const auto row = gd->starLevelRelationConfigDict.find(starLevel);
    if (row == gd->starLevelRelationConfigDict.end() || row->second.SpawnTime.empty()) {
        engine::LogWarning("Factory: no SpawnTime in StarLevelRelationConfig for star level " +
                           std::to_string(starLevel));
        return {};
    }
    const std::vector<int>& times = row->second.SpawnTime;
    // Only the two ends count: a SpawnTime of {3, 5, 9} gives 3 to 9, and a single entry serves as
    // both ends.
    return {static_cast<float>(times.front()), static_cast<float>(times.back())};
}

const ADSRatioMsg& AdsRatios() {
    // Static because the function returns a reference, which has to outlive the call.
    static const ADSRatioMsg defaults;
    const GameData* gd = DataCenter::Instance().gd.get();
    return gd ? gd->Adsratiomsg : defaults;
}

const SpeedSettingData& Speeds() {
    static const SpeedSettingData defaults;
    const GameData* gd = DataCenter::Instance().gd.get();
    return gd ? gd->speedSettingData : defaults;
}

}  // namespace SpawnerSettings
