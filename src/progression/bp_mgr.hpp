#pragma once

// The battle pass. So far only the experience points it was given in this run.
class BPMgr {
  public:
    static inline int passEx = 0;

    static void AddPassEx(int value) { passEx += value; }
};
