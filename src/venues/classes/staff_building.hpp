#pragma once

#include "buildings/building_base.hpp"

// Building 15: the staff lounge's seats (1501), rest time (1502), walk speed (1503) and fee (1504).
class StaffBuilding : public BuildingBase {
  public:
    void InitShowUnitBuilding() override;
    void UpgardeUnit(int id, CostStatus status) override;
    void Upgarde() override;
};
