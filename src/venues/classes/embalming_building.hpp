#pragma once

#include "buildings/building_base.hpp"

class Morgue;

// Building 13: the morgue's dressing rooms (1301) and its makeup time (1302).
class EmbalmingBuilding : public BuildingBase {
  public:
    int m_iRoomCount = 0;     // rooms opened since the model was made
    int m_iChargeDataID = 0;  // the listed data id of unit 1302 after the start
    int m_iCharage = 0;       // never set

    void InitShowUnitBuilding() override;
    void UpgardeUnit(int id, CostStatus status) override;
    void Upgarde() override;
    // Hands the makeup time of data id `dataID` at its level to the morgue.
    void UpdateTime(int dataID);

  private:
    void UnlockUnit(Morgue& morgue, int dataID, bool isInit);
};
