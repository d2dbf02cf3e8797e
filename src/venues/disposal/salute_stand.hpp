#pragma once

#include "buildings/scene_build_base.hpp"

// The salute stand, where families mourn a sea burial. So far only its place among the venues of a world scene.
class SaluteStand : public engine::Cloneable<SaluteStand, SceneBuildBase> {};
