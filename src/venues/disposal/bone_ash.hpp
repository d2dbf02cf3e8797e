#pragma once

#include "buildings/scene_build_base.hpp"

// The columbarium. So far only its place among the venues of a world scene.
class BoneAsh : public engine::Cloneable<BoneAsh, SceneBuildBase> {};
