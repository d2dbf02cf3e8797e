#pragma once

#include "buildings/scene_build_base.hpp"

// The shuttle-car venue of the crematorium area. So far only its place among the venues of a world scene.
class WhiteCar : public engine::Cloneable<WhiteCar, SceneBuildBase> {};
