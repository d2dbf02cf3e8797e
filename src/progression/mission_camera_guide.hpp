#pragma once

#include <optional>

#include "framework/game_events.hpp"
#include "progression/mission_condition_type.hpp"

// Where a mission's go button takes the camera: the venue, unit key and view for its condition
// kind. Nothing for the kinds without a go button and for the three area unlocks, whose areas
// move the camera themselves.
std::optional<GameEvents::UpdateCamera> MissionCameraRequest(MissionConditionType kind);
// The three area unlocks, whose areas answer the go button themselves (event 110).
bool IsAreaUnlockKind(MissionConditionType kind);
