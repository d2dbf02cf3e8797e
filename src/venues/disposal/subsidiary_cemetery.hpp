#pragma once

#include <memory>
#include <vector>

#include "buildings/scene_build_base.hpp"
#include "venues/disposal/cemetery_list.hpp"
#include "venues/disposal/crematorium.hpp"

// The second cemetery. So far only its place among the venues of a world scene, the price one
// visitor pays along the second cemetery as its building model last set it, whether the area is
// open, and its set-up, which only counts its calls.
class SubsidiaryCemetery : public engine::Cloneable<SubsidiaryCemetery, SceneBuildBase> {
  public:
    int routeCharge = 0;

    int Charge() override { return routeCharge; }
    // True once the area's unlock has completed in the running world scene.
    static bool IsUnlock();
    // So far only its place in the world scenes that have one.
    static void RegisterType();

    int initCount = 0;
    // So far only the rows the cemetery built for it; nothing builds them yet.
    std::vector<std::shared_ptr<CemeteryList>> cemeteryLists;

    void Init() { ++initCount; }

    // So far only the area's unlock state, the id of its unlock row, the share of customers sent
    // here when every venue is full (the row's ratio at the world's star count, 0 without a row),
    // and its rows not resetting, with the resetting ones counted by hand.
    UnlockState subsidiaryState = UnlockState::Lock;
    int sceneModuleUnlockId = 1;
    float GetActorIntoCrematoriumRatio() const;
    int resettingRows = 0;
    int GetMemorialRoomsCount() const { return rowCount + addedRows - resettingRows; }

    // ---- set by the building model; so far only recorded ----
    int rowCount = 0, columnCount = 0, charge = 0;
    float resetTime = 0, diggingTime = 0, buryTime = 0;
    int addedRows = 0;  // rows added after the start
    bool unlockIcon = false;

    void InitSubsidiaryCemeteryData(int row, int column, int charge_, float resetTime_,
                                    float waitTime, float waitTime2) {
        rowCount = row;
        columnCount = column;
        charge = charge_;
        resetTime = resetTime_;
        diggingTime = waitTime;
        buryTime = waitTime2;
    }
    void AddCemetery(bool /*isInit*/) { ++addedRows; }
    void CemeteryColumnUpgrade(int column) { columnCount = column; }
    void CemetertChargeUpgrade(int value) { charge = value; }
    void CemetertResetTimeUpgrade(float time) { resetTime = time; }
    void CemeteryDiggingTime(float time) { diggingTime = time; }
    void CemeteryBuryTime(float time) { buryTime = time; }
    void SetUnlockIcon(bool show) { unlockIcon = show; }
};
