#pragma once

#include "buildings/building_base.hpp"

// Building 16: the tip vault's capacity (1601) and offline cap (1602).
class VaultBuilding : public BuildingBase {
  public:
    void InitShowUnitBuilding() override;
    void UpgardeUnit(int id, CostStatus status) override;
    void Upgarde() override;
};
