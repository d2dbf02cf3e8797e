#pragma once

#include "framework/process_static.hpp"

// The battle pass. So far only the experience points it was given in this run and its openings,
// counted.
class BPMgr {
  public:
    static inline ProcessStatic<int> passEx = 0;
    static inline ProcessStatic<int> passOpenings = 0;

    static void OpenBattlePass() { passOpenings += 1; }

    static void AddPassEx(int value) { passEx += value; }
};
