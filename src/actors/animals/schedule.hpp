#pragma once

#include <functional>

#include "engine/routine.hpp"

// A timed routine that runs `action` after `firstDelay` seconds of game time and then every
// `interval` seconds, for as long as the component that started it lives and is enabled.
engine::Routine RepeatEvery(float firstDelay, float interval, std::function<void()> action);
