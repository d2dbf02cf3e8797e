#pragma once

// The hold-to-repeat unit upgrade button. So far only its held flag, which ends a repeat when
// cleared.
class UpgradeBtn {
  public:
    static inline bool mouseDown = false;
};
