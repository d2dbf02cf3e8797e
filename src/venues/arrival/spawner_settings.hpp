#pragma once

#include "data/world_records.hpp"

// What the spawner reads of the configuration and the manager effects, in one place.
namespace SpawnerSettings {

// The manager bonus "reception_new_customer": the share of spawns that bring a second customer.
float ExtraCustomerBonus();
// The star row's spawn draw range, first and last of its SpawnTime; {0, 0} without the row.
struct SpawnRange {
    float min = 0;
    float max = 0;
};
SpawnRange SpawnTimeRange(int starLevel);
// The ad ratios of the running configuration; the record's defaults before it is loaded.
const ADSRatioMsg& AdsRatios();
// The customers' drive and walk speeds.
const SpeedSettingData& Speeds();

}  // namespace SpawnerSettings
