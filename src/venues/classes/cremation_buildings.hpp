#pragma once

#include "buildings/building_base.hpp"

class Cremation;

// Building 18: the furnace rooms (1801) and their waiting, preparation and cooling times (1802 to
// 1804).
class CremationBuilding : public BuildingBase {
  public:
    int m_iRoomCount = 0;  // rooms opened since the model was made

    void InitShowUnitBuilding() override;
    void UpgardeUnit(int id, CostStatus status) override;
    void Upgarde() override;

  private:
    void UnlockUnit(Cremation& cremation, int dataID, bool isInit);
};

// Building 19: the crematorium's waiting lounge, its seats (1901) and charge (1902).
class CremationIdleBuilding : public BuildingBase {
  public:
    void InitShowUnitBuilding() override;
    void UpgardeUnit(int id, CostStatus status) override;
    void Upgarde() override;
};
