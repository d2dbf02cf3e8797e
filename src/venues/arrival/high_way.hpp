#pragma once

#include "buildings/scene_build_base.hpp"

// The arrival road, where cars queue for the parking lot. So far only its place among the venues of a world scene.
class HighWay : public engine::Cloneable<HighWay, SceneBuildBase> {};
