#pragma once

#include "buildings/scene_build_base.hpp"

// The parking lot venue. So far only its place among the venues of a world scene.
class ParkingLot : public engine::Cloneable<ParkingLot, SceneBuildBase> {};
