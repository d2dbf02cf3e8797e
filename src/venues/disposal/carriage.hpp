#pragma once

#include "buildings/scene_build_base.hpp"

// The carriage that brings coffins to the port. So far only its place among the venues of a world scene.
class Carriage : public engine::Cloneable<Carriage, SceneBuildBase> {};
