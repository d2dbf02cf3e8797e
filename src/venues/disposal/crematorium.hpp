#pragma once

#include "buildings/scene_build_base.hpp"

// The crematorium area. So far only its place among the venues of a world scene.
class Crematorium : public engine::Cloneable<Crematorium, SceneBuildBase> {};
