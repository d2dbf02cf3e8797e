#pragma once

#include "buildings/building_base.hpp"

// Building 14: the first cemetery's grave rows (1401) and graves per row (1402), its charge,
// times and bus line (1403 to 1408).
class CemeteryBuilding : public BuildingBase {
  public:
    void InitShowUnitBuilding() override;
    void UpgardeUnit(int id, CostStatus status) override;
    void Upgarde() override;
};

// Building 23: the second cemetery's grave rows (2301), graves per row (2302), charge and times
// (2303 to 2306).
class SubsidiaryCemeteryBuilding : public BuildingBase {
  public:
    void InitShowUnitBuilding() override;
    void UpgardeUnit(int id, CostStatus status) override;
    void Upgarde() override;
};
