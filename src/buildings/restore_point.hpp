#pragma once

#include "engine/component.hpp"

// One repair spot of a building. So far only its identity, by which the repair panel is asked for
// it.
class RestorePoint : public engine::Cloneable<RestorePoint> {};
