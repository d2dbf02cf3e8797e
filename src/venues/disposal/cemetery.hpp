#pragma once

#include "buildings/scene_build_base.hpp"

// The first cemetery. So far only its place among the venues of a world scene.
class Cemetery : public engine::Cloneable<Cemetery, SceneBuildBase> {};
