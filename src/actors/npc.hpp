#pragma once

#include "engine/component.hpp"

// A staff character. So far only its place in the scene, which the character effects follow.
class NPC : public engine::Cloneable<NPC> {};
