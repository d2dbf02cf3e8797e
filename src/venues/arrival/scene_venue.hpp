#pragma once

#include "buildings/building_base.hpp"
#include "game/find_venue.hpp"
#include "venues/upgrade_ctrl.hpp"

// The building model of `buildingId` in the world's game controller; nothing before the
// controller has made its models or when the world has none for that id.
inline BuildingBase* FindBuildingModel(int buildingId) {
    UpgradeCtrl* models = UpgradeCtrl::Current();
    return models ? models->Model(buildingId) : nullptr;
}

// The unit data id a camera view of unit `unitId` of building `buildingId` looks at: the first one
// still to open (`next`) or the one at the highest level, as the building model answers; false
// without a model or an answer.
inline bool FindViewedUnitDataId(int buildingId, int unitId, bool next, int& dataId) {
    BuildingBase* model = FindBuildingModel(buildingId);
    return model && (next ? model->TryGetBuildingUnlockDataIdByUnitId(unitId, dataId)
                          : model->TryGetBuildingMaxLevelDataIdByUnitId(unitId, dataId));
}
