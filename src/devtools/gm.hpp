#pragma once

// The developer panel's process-wide switches that game code reads. So far only the day offset of
// the day index, the switch that lets the developer keys of the game controller and the spawner
// act, and the switch of the new-customer button; without a developer panel they keep their
// defaults, so a player's game never reacts to those keys.
class GM {
  public:
    static inline int GmDay = 0;  // days added to the day index
    static inline bool developerKeys = false;
    static inline bool isShowAddVisitorButton = true;
};
