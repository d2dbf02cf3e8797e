#pragma once

#include <string>

#include "engine/math.hpp"

// Pays one service of a venue: the floating gain shown at `at` while the effects are live, and
// the money booked on the live game controller under the VIP prefix (for a VIP) and `channel`.
// Without a controller nothing is booked and a line naming `venue` and `channel` is logged.
void PayServiceIncome(const std::string& venue, engine::Vector3 at, int amount, bool vip,
                      const std::string& channel);
