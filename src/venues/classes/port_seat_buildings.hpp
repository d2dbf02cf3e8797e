#pragma once

#include "buildings/building_base.hpp"

class Bartizan;
class SaluteStand;

// Building 25: the salute stand's seats (2501) and mourning time (2502).
class SaluteStandBuilding : public BuildingBase {
  public:
    int m_iCacheSaluteStand = 0;  // seats opened since the model was made

    void InitShowUnitBuilding() override;
    void UpgardeUnit(int id, CostStatus status) override;
    void Upgarde() override;

  private:
    void UnlockUnit(SaluteStand& stand, int dataID, bool isInit);
};

// Building 26: the archer towers (2601) and their firing time (2602).
class BartizanBuilding : public BuildingBase {
  public:
    int m_iCacheBartizanCount = 0;  // towers opened since the model was made

    void InitShowUnitBuilding() override;
    void UpgardeUnit(int id, CostStatus status) override;
    void Upgarde() override;

  private:
    void UnlockUnit(Bartizan& bartizan, int dataID, bool isInit);
};
