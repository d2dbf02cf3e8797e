#pragma once

#include "buildings/scene_build_base.hpp"

// The morgue, where bodies are made up. So far only its place among the venues of a world scene.
class Morgue : public engine::Cloneable<Morgue, SceneBuildBase> {};
