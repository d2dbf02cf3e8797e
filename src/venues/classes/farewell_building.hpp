#pragma once

#include "buildings/building_base.hpp"

// Building 12: the church's pews (1201) and its charge (1202).
class FarewellBuilding : public BuildingBase {
  public:
    void InitShowUnitBuilding() override;
    void UpgardeUnit(int id, CostStatus status) override;
    void Upgarde() override;
};
