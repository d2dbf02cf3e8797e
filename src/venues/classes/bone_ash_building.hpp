#pragma once

#include "buildings/building_base.hpp"

class BoneAsh;

// Building 20: the columbarium's rooms (2001), room size (2002) and reset time (2003).
class BoneAshBuilding : public BuildingBase {
  public:
    int m_iRoomCount = 0;  // rooms opened since the model was made

    void InitShowUnitBuilding() override;
    void UpgardeUnit(int id, CostStatus status) override;
    void Upgarde() override;

  private:
    void UnlockUnit(BoneAsh& boneAsh, int dataID, bool isInit);
};
