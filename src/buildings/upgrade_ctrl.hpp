#pragma once

#include "engine/component.hpp"

// The building registry of a world scene. So far only the two wallet refreshes, counted.
class UpgradeCtrl : public engine::Cloneable<UpgradeCtrl> {
  public:
    int buildingStatusUpdates = 0;
    int viewUpdates = 0;

    // Sends each building's status so the scene's upgrade markers follow the wallet.
    void UpdateBuildingStatus() { ++buildingStatusUpdates; }
    // Recomputes the building views after a wallet change.
    void UpdateView() { ++viewUpdates; }
};
