#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"
#include "engine/transform.hpp"

// The rules the venue pickups (morgue relics, piano notes) share: their chance per building level,
// the roll, the cap on live pickups, the digits read from object names, the landing spots and the
// payment of a tapped pickup.
namespace PickupRules {

// The chance in percent for a building level: ratios[level - 1] × 100. Nothing, with a log line
// naming `table`, for a level past the array.
std::optional<float> ChanceAtLevel(const std::vector<float>& ratios, int level,
                                   std::string_view table);

// A draw of 0 to 99 succeeds when it lies below the chance in percent, so a chance of 0 never
// does and one of 100 always does.
bool RollSucceeds(float chancePercent, int draw);

// True while fewer than `cap` pickups are live.
bool BelowCap(int live, int cap);

// The digit at `position` of `name`; nothing, with a log line naming `owner` and the name, for a
// name without a digit there.
std::optional<int> DigitAt(const std::string& name, std::size_t position, std::string_view owner);

// The world positions of the objects below `root` (itself left out), depth first in child order;
// with `activeOnly` those active in the hierarchy only.
std::vector<engine::Vector3> DescendantPositions(engine::Transform& root, bool activeOnly);

// Takes a random spot off `spots` and returns it; nothing when the list is empty.
std::optional<engine::Vector3> TakeRandomSpot(std::vector<engine::Vector3>& spots);

// The vault's base tip as a whole number, the base of the pickup rewards; 0 (logged) without a
// vault in the scene.
int BaseTip();

// A bounce after the landing: up by `height` in `seconds`, then back down with an elastic-out ease.
struct Hop {
    float height;
    float seconds;
};

// The timings of a pickup's flight to its landing spot.
struct Flight {
    float climbTime;   // up 3 above the landing, then down onto it with an elastic-out ease
    float driftDelay;  // x and z start this long into the flight
    float driftTime;   // x, and z with a bounce-out ease
    std::vector<Hop> hops;
};

// Flies a new pickup from where it stands to `landing`, growing it to full size in 0.2 s.
void FlyTo(engine::Transform& pickup, engine::Vector3 landing, const Flight& flight);

// The payment of a tapped pickup: the money sound, `amount` credited on `channel` (doubled under
// the boost) and the income pop-up at `position` + (0, 1, 0).
void PayPickup(int amount, const std::string& channel, engine::Vector3 position);

}  // namespace PickupRules
