/*
 * Turns freshly read battle-pass rows into lookup maps; a season must build its own maps before
 * BPData::Init copies it, or the copy would hold empty ones.
 */
#include "progression/bp_data.hpp"

void BPReward::OnAfterRead() {
    if (!rewardType.empty()) ParseResourcesType(rewardType, RewardType, "BPReward");
}

void BPDataModule::Init() {
    dicLevels.clear();
    dicRewardItems.clear();
    for (const BPLevel& row : bPLevels)
        dicLevels[row.level] = row;
    for (const BPReward& reward : rewardItems)
        dicRewardItems[reward.id] = reward;
}

void BPData::Init() {
    dicDataModule.clear();
    for (BPDataModule& module : dataModules) {
        module.Init();
        dicDataModule[module.id] = module;
    }
}
