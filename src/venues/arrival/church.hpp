#pragma once

#include "buildings/scene_build_base.hpp"

// The church, where families wait on the pews. So far only its place among the venues of a world scene.
class Church : public engine::Cloneable<Church, SceneBuildBase> {};
