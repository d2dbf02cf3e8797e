#pragma once

#include "buildings/building_base.hpp"

// Building 24: the shipyard's ship slots (2401) and building time (2402).
class ShipyardBuilding : public BuildingBase {
  public:
    void InitShowUnitBuilding() override;
    void UpgardeUnit(int id, CostStatus status) override;
    void Upgarde() override;
};
