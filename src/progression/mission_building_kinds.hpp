#pragma once

#include <unordered_map>

#include "progression/mission_condition_type.hpp"

// Building and unit ids mapped to the kind their level counts for; building 22 maps to Null.
std::unordered_map<int, MissionConditionType> MissionBuildingKinds();
