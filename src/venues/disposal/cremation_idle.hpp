#pragma once

#include "buildings/scene_build_base.hpp"

// The crematorium's waiting lounge. So far only its place among the venues of a world scene.
class CremationIdle : public engine::Cloneable<CremationIdle, SceneBuildBase> {};
