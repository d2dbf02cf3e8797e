#pragma once

#include "buildings/scene_build_base.hpp"

// The reception hall with its desks and flower stand. So far only its place among the venues of a world scene.
class Reception : public engine::Cloneable<Reception, SceneBuildBase> {};
