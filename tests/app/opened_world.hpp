#pragma once

// The saved game of a player in world 3 with all of it open: past the guide, every area unlocked
// (crematorium, second cemetery, port), every building and unit at its top level and the star
// level at its top with its rewards claimed, so the spawner sends customers at its top rate.

#include <memory>

#include "buildings/building_base.hpp"
#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/classes/building_models.hpp"

namespace bench {

inline constexpr int kOpenedWorld = 3;

// Every building of the loaded world's configuration and every unit of it at the maximum level
// of the building's top row.
inline void SaveAllAtMaximum() {
    using L = BuildingLevelData;
    const GameData* gd = DataCenter::Instance().gd.get();
    for (int id = 10; id <= 27; ++id) {
        if (!gd || !gd->idBuilingDict.count(id)) continue;
        for (int guard = 0; guard < 100; ++guard) {
            std::unique_ptr<BuildingBase> model = CreateBuildingModel(id);
            if (!model) break;
            model->InitValue(id);
            for (const auto& [dataID, max] : model->unitDataIDMaxLevelDic)
                while (L::GetLevelByDataID(dataID) >= 0 && L::GetLevelByDataID(dataID) < max)
                    if (!L::AddLevelByDataID(dataID)) break;
            if (model->GetLevelMax() || !L::AddLevelByID(id, 1)) break;
        }
    }
}

// The rewards of every star level of `world` claimed, as a player at the top has claimed them.
inline void SaveStarRewardsClaimed(engine::PreferenceStore& prefs, int world) {
    for (int star = 1; star <= PrefKeys::SceneStarTop; ++star)
        prefs.SetInt(PrefKeys::SceneStarReward(world, star), 1);
}

// Writes the opened world 3 into `prefs`, the current store. Needs world 3's configuration loaded.
inline void SaveOpenedWorld3(engine::PreferenceStore& prefs) {
    prefs.SetInt(PrefKeys::World, kOpenedWorld);
    prefs.SetInt(PrefKeys::NewbieGuide(kOpenedWorld), 1);
    prefs.SetInt(PrefKeys::CrematoriumUnlock(kOpenedWorld), 1);
    prefs.SetInt(PrefKeys::SubsidiaryCemeteryUnlock, 1);
    prefs.SetInt(PrefKeys::PortUnlock, 1);
    prefs.SetInt(PrefKeys::SceneStar(kOpenedWorld), PrefKeys::SceneStarTop);
    SaveStarRewardsClaimed(prefs, kOpenedWorld);
    DirecotEffectData::Init({});
    BuildingLevelData::InitUnitLevel(kOpenedWorld);
    SaveAllAtMaximum();
}

}  // namespace bench
