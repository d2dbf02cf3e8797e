#pragma once

#include "buildings/scene_build_base.hpp"

// The tip vault. So far only its place among the venues of a world scene.
class Vault : public engine::Cloneable<Vault, SceneBuildBase> {};
