#pragma once

#include "engine/math.hpp"

// The interface's part of a venue payment's pop-up: the x2 or VIP head badge of the world's HUD
// and the rising amount on the scene canvas, doubled on screen while the double-income boost runs.
void ShowIncomeOnHud(engine::Vector3 pos, int amount, bool vip);
