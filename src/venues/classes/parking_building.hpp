#pragma once

#include "buildings/building_base.hpp"

class ParkingLot;

// Building 10: the parking rows of unit 1001, three spaces a row.
class ParkingBuilding : public BuildingBase {
  public:
    int parkingLotCount = 0;  // rows opened since the model was made

    void InitShowUnitBuilding() override;
    void UpgardeUnit(int id, CostStatus status) override;
    void Upgarde() override;

  private:
    void UnlockUnit(ParkingLot& lot, int dataID, bool isInit);
    static void UpdateParkingSpaceData(ParkingLot& lot, int dataID);
};
