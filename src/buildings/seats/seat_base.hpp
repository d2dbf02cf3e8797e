#pragma once

#include "engine/object.hpp"
#include "engine/transform.hpp"

// The scene object of one unit; base of the seat records.
struct SeatBase {
    engine::Ref<engine::Transform> build;
};
