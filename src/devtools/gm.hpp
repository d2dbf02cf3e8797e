#pragma once

// The developer panel's process-wide switches that game code reads. So far only the day offset of
// the day index and the switch that lets the developer keys of the game controller act; without a
// developer panel both keep their defaults, so a player's game never reacts to those keys.
class GM {
  public:
    static inline int GmDay = 0;  // days added to the day index
    static inline bool developerKeys = false;
};
