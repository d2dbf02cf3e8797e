#pragma once

#include "framework/process_static.hpp"

// The developer panel's process-wide switches that game code reads. So far only the day offset of
// the day index, the switch that lets the developer keys of the game controller and the spawner
// act, the switch of the new-customer button, the five-star allowance of building level-ups and
// the extra clicks of a held upgrade button; without a developer panel all keep their defaults,
// so a player's game never reacts to them.
class GM {
  public:
    static inline ProcessStatic<int> GmDay = 0;  // days added to the day index
    static inline ProcessStatic<bool> developerKeys = false;
    static inline ProcessStatic<bool> cancelStars = false;  // building level-ups open 5 stars early
    static inline ProcessStatic<bool> isShowAddVisitorButton = true;
    static inline ProcessStatic<bool> companyUpLevel =
        false;  // a held upgrade button clicks 20 more per step
};
