#pragma once

// One timed ad item of the HUD. So far only whether it is in use and whether its effect runs.
class AdsEfficient {
  public:
    bool OnUse = false;
    bool IsEffective = false;

    // In use, its effect not yet running (a saved burst resumed at start-up).
    void SetClickOnceInit() {
        OnUse = true;
        IsEffective = false;
    }
    void SetADNoUse() { OnUse = false; }
};
