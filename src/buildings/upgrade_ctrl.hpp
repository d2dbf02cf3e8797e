#pragma once

#include "engine/component.hpp"

// The building models of a world. So far only the two wallet refreshes and the calls by which the
// areas that open later join them, all only counted.
class UpgradeCtrl : public engine::Cloneable<UpgradeCtrl> {
  public:
    int buildingStatusUpdates = 0;
    int viewUpdates = 0;

    // Sends each building's status so the scene's upgrade markers follow the wallet.
    void UpdateBuildingStatus() { ++buildingStatusUpdates; }
    // Recomputes the building views after a wallet change.
    void UpdateView() { ++viewUpdates; }

    int initCrematoriumCount = 0;
    int initPortCount = 0;
    int initSubsidiaryCemeteryCount = 0;

    void InitCrematorium() { ++initCrematoriumCount; }
    void InitPort() { ++initPortCount; }
    void InitSubsidiaryCemetery() { ++initSubsidiaryCemeteryCount; }
};
