#pragma once

#include "buildings/scene_build_base.hpp"

// The second cemetery. So far only its place among the venues of a world scene.
class SubsidiaryCemetery : public engine::Cloneable<SubsidiaryCemetery, SceneBuildBase> {};
