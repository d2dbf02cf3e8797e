#pragma once

// Mission tables for tests: small tables written to a temporary resource folder and loaded by the
// manager, which the shipped resources then replace again.

#include <map>
#include <string>

#include "data/data_test_support.hpp"
#include "progression/mission_mgr.hpp"

namespace mission_test {

// Starts world `world` of `manager` on the tables given by resource path ("GameData/MissionData"
// and its variants), with the resource folder of the shipped game restored afterwards.
inline void StartWorld(MissionMgr& manager, int world,
                       const std::map<std::string, std::string>& tables) {
    data_test::TempResources resources;
    for (const auto& [path, text] : tables)
        resources.Write(path, text);
    manager.InitMissions(world);
}

inline void StartWorld(MissionMgr& manager, int world, const std::string& baseTable) {
    StartWorld(manager, world, {{MissionMgr::missionDataPath, baseTable}});
}

}  // namespace mission_test
