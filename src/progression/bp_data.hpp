#pragma once

// The battle-pass table (file "GameData/battle_pass_data", record `BPData`): its seasons, each
// with its level rows and its rewards. Member names are the JSON keys.

#include <map>
#include <string>
#include <vector>

#include "data/enums.hpp"

struct BPReward {
    ResourcesType RewardType = ResourcesType::None;  // parsed from `rewardType` after the read
    int id = 0;
    std::string rewardType;  // a ResourcesType member name
    int rewardCount = 0;
    int specialId = 0;  // a card reward's manager

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("rewardType", rewardType);
        v("rewardCount", rewardCount);
        v("specialId", specialId);
    }
    void OnAfterRead();
};

// One level row: row i of a season holds level i.
struct BPLevel {
    int level = 0;
    int lvEx = 0;        // experience from the level below to this one
    int skipLvCost = 0;  // diamonds of the whole step from this level to the next
    int useReward = 1;   // 1: the claim pays the level's rewards
    std::vector<int> normalRewards;
    std::vector<int> premiumRewards;

    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("lvEx", lvEx);
        v("skipLvCost", skipLvCost);
        v("useReward", useReward);
        v("normalRewards", normalRewards);
        v("premiumRewards", premiumRewards);
    }
    bool IsUseReward() const { return useReward == 1; }
};

// One season.
struct BPDataModule {
    int id = 0;
    float hours = 0;
    std::vector<BPLevel> bPLevels;
    std::vector<BPReward> rewardItems;
    // Built by Init; a later row with the same key replaces the earlier one.
    std::map<int, BPLevel> dicLevels;
    std::map<int, BPReward> dicRewardItems;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("hours", hours);
        v("bPLevels", bPLevels);
        v("rewardItems", rewardItems);
    }
    void Init();
};

struct BPData {
    std::vector<BPDataModule> dataModules;
    std::map<int, BPDataModule> dicDataModule;  // built by Init

    template <class V>
    void Fields(V& v) {
        v("dataModules", dataModules);
    }
    void Init();
};
