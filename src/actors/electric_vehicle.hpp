#pragma once

#include "buildings/scene_build_base.hpp"

// The cemetery bus line. So far only its place among the venues of a world scene.
class ElectricVehicle : public engine::Cloneable<ElectricVehicle, SceneBuildBase> {};
