#pragma once

#include "buildings/scene_build_base.hpp"

// The crematorium furnaces. So far only its place among the venues of a world scene.
class Cremation : public engine::Cloneable<Cremation, SceneBuildBase> {};
