#pragma once

#include "buildings/scene_build_base.hpp"

// The staff lounge of the pallbearer teams. So far only its place among the venues of a world scene.
class StaffLounge : public engine::Cloneable<StaffLounge, SceneBuildBase> {};
