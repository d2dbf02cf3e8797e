#pragma once

#include "buildings/building_base.hpp"

// Building 21: the crematorium's shuttle cars (2101) and their fare (2102).
class WhiteCarBuilding : public BuildingBase {
  public:
    void InitShowUnitBuilding() override;
    void UpgardeUnit(int id, CostStatus status) override;
    void Upgarde() override;
};

// Building 27: the port's carriages (2701) and their fare (2702).
class CarriageBuilding : public BuildingBase {
  public:
    void InitShowUnitBuilding() override;
    void UpgardeUnit(int id, CostStatus status) override;
    void Upgarde() override;
};
