#pragma once

#include <string>
#include <vector>

#include "buildings/building_base.hpp"
#include "buildings/cost_status.hpp"
#include "buildings/seats/seat_actor.hpp"
#include "data/world_records.hpp"
#include "engine/math.hpp"
#include "framework/log.hpp"
#include "game/game_scene_manager.hpp"

// The steps every building class shares: the base level-ups that report whether they took place,
// the delayed scene switch after a building level-up, and the lookups of the class tables.
namespace BuildingClassSteps {

// The base's unit level-up of `dataID`; true when its saved level rose (a refused level-up
// changes nothing, and the class then leaves its venue alone).
bool UnitLevelUp(BuildingBase& model, int dataID, CostStatus status);
// After a level-up of `dataID`: whether it was the unit's purchase (its level rose from 0), which
// opens the unit in its venue however it was paid for: money, a grant, an ad, the no-ads product
// or an ad ticket.
bool JustBought(int dataID);
// The base's building level-up; true when the building's saved level rose.
bool BuildingLevelUp(BuildingBase& model);
// After a building level-up: 0.7 s later the venue shows the building's level as it then is, and
// the collection book hears the building id of `handBookName` with the new level (no name: no
// report).
void ShowNewLevel(int buildingId, const char* handBookName);

// The data ids of unit `unitID` in the current level row's order.
std::vector<int> Items(const BuildingBase& model, int unitID);
// The same, only those already bought (level above 0).
std::vector<int> BoughtItems(const BuildingBase& model, int unitID);
// The first data id of a unit.
int First(int unitID);
// A record of data id `dataID` at its level and charge.
SeatActor Seat(int dataID);
// The unlock-count row of the data id's table at its level; an empty row (logged) without one.
UnlockCountTableMsg CountRow(int dataID);
// `base` + the row's count × (level − 1) from level 2 on, else `base`; a level past the table
// counts as its last level (logged).
int GrownCount(int base, int dataID);
// Whether the data id's level differs from its maximum at the building's current level.
bool BelowMaxLevel(const BuildingBase& model, int dataID);
const OriginBuildData& Origin();
void PlayUnlockSound();
// The upgrade effect of `unitID` at `position`.
void ShowUpgradeFx(int buildingId, int unitID, engine::Vector3 position);

// The venue of `field` in the scene registry; nullptr, with a log line naming `who`, when the
// world has none.
template <class V>
V* Venue(engine::Ref<V> GameSceneManager::*field, const char* who) {
    V* venue = (GameSceneManager::Instance().*field).get();
    if (!venue) Log::Warn(std::string(who) + ": the world has no venue for it");
    return venue;
}

}  // namespace BuildingClassSteps
