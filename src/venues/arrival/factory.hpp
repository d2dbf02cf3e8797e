#pragma once

#include "engine/component.hpp"

// The customer spawner of a world scene. So far only its place in the scene registry.
class Factory : public engine::Cloneable<Factory> {};
