#pragma once

#include "buildings/scene_build_base.hpp"

// The port of the sea burials. So far only its place among the venues of a world scene.
class Port : public engine::Cloneable<Port, SceneBuildBase> {};
