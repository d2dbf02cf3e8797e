#pragma once

#include <map>

#include "buildings/building_base.hpp"
#include "buildings/seats/seat_actor.hpp"

class Reception;

// Building 11: the reception's desks (1101) with their service times (1102), the two parking
// billboards (1103, 1104) and the flower stand (1105).
class HallBuilding : public BuildingBase {
  public:
    int receptionistCount = 0;               // desks opened since the model was made
    std::map<int, int> receptionistTimeDic;  // desk data id → its time data id

    void InitShowUnitBuilding() override;
    void UpgardeUnit(int id, CostStatus status) override;
    void Upgarde() override;

  private:
    // A desk's record with its service time; a desk without a time row is logged and serves in
    // 20 s.
    SeatActor GetReceptionistData(int dataID) const;
    void UpdateTimeDic();
    void UnlockUnit(Reception& reception, int dataID);
    void UpdateTime(Reception& reception, int timeDataID) const;
    void StartGuideReceptionist(Reception& reception);
};
