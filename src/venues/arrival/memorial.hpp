#pragma once

#include "buildings/scene_build_base.hpp"

// The farewell rooms. So far only its place among the venues of a world scene.
class Memorial : public engine::Cloneable<Memorial, SceneBuildBase> {};
