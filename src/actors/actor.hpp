#pragma once

#include "engine/component.hpp"

// A customer or family member walking through the venues. So far only its place in the scene,
// which the character effects follow.
class Actor : public engine::Cloneable<Actor> {};
