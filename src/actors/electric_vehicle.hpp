#pragma once

#include "actors/bus_station.hpp"
#include "buildings/scene_build_base.hpp"

// The cemetery bus line. So far only its place among the venues of a world scene, the fare of
// one ride as the cemetery's building model last set it, and the buses it was asked to open,
// which only count: no bus drives yet, so the line has no car and no stop.
class ElectricVehicle : public engine::Cloneable<ElectricVehicle, SceneBuildBase> {
  public:
    int profit = 0;
    int busCount = 0;      // buses opened
    int performCount = 0;  // demonstration rides asked for

    int GetEleccticCharge() const { return profit; }
    void SetProfit(int value) { profit = value; }
    void InitElectricVehicle(int count) { busCount = count; }
    // The index of the bus opened.
    int AddBus() { return busCount++; }
    void BusPerform() { ++performCount; }
    bool IsHaveCar() const { return false; }
    BusStation* GetBusStation(int /*unitId*/) { return nullptr; }
};
