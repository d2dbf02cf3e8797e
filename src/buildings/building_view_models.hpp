#pragma once

#include <algorithm>
#include <string>

#include "framework/callback.hpp"

// What the upgrade panel shows of one building. Rebuilt by its building model on every building
// level-up.
struct BuildingViewModle {
    int bID = 0;
    std::string bName;
    std::string LanguageId;  // text key of the building's name
    std::string bLevel;      // the building level as decimal text
    float bProgress = 0;     // share of the unit levels reached at this building level, 0 to 1
    int bNeedResources = 0;  // coins for the next building level
    int bNeedUnlockStar = 0;
    bool bIsMaxLevel = false;
    bool bIsEnough = false;            // the coins cover bNeedResources
    bool bIsUnlock = false;            // the star level allows the next building level
    int bCurSelecteTag = 0;            // unit tag to pre-select in the panel
    bool bIsBeUsed = false;            // a building level-up has started on this record
    CallBack<bool> updateMsgCallback;  // asks the building model to refresh the panel

    BuildingViewModle() = default;
    BuildingViewModle(int id, std::string name, std::string languageId, std::string level,
                      float progress, bool isMaxLevel, int need, int unlockStar)
        : bID(id),
          bName(std::move(name)),
          LanguageId(std::move(languageId)),
          bLevel(std::move(level)),
          bProgress(progress),
          bNeedResources(need),
          bNeedUnlockStar(unlockStar),
          bIsMaxLevel(isMaxLevel) {}

    void SetProgress(float p) { bProgress = std::min(p, 1.0f); }
};

// What the upgrade panel shows of one data id. Filled by the building model.
struct UnitViewModle {
    int uID = 0;      // data id
    int uUnitID = 0;  // unit id
    std::string uIcon;
    std::string uName;
    std::string uLevel;  // level "/" maximum level
    std::string uDescribe;
    std::string uCurEarn;
    std::string uNextEarn;
    std::string uNextAdd;
    float uProgress = 0;
    int uUpgradeCost = 0;  // money
    bool uIsUnlock = false;
    bool uIsMaxLevel = false;
    bool uIsEnough = false;
    bool uIsBuy = false;
    bool uIsManagerLimit = false;
    int uLimitManagerID = 0;
    int uLimitManagetLv = 0;
    bool uIsBeUsed = false;
};
