#pragma once

#include "buildings/building_base.hpp"

class Memorial;

// Building 17: the farewell rooms (1701) and their rite time (1702).
class MemorialBuilding : public BuildingBase {
  public:
    int m_iRoomCount = 0;  // rooms opened since the model was made

    void InitShowUnitBuilding() override;
    void UpgardeUnit(int id, CostStatus status) override;
    void Upgarde() override;

  private:
    void UnlockUnit(Memorial& memorial, int dataID, bool isInit);
};
