#pragma once

#include "buildings/scene_build_base.hpp"

// The archer tower of the sea burials. So far only its place among the venues of a world scene.
class Bartizan : public engine::Cloneable<Bartizan, SceneBuildBase> {};
