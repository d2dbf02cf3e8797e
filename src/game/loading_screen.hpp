#pragma once

// The start scene's loading screen as the SDK facade drives it: the screen implements it, and the
// game's start-up sets how the live one is found.
class LoadingScreen {
  public:
    virtual ~LoadingScreen() = default;

    // Starts the fill of the bar; only the first call counts.
    virtual void ShowLoading() = 0;
    // A running fill ends at once (within a fraction of a second).
    virtual void EarlyEndLoading() = 0;
    // Clears the wait flag: once filled, the screen loads the world.
    virtual void AllowWorldLoad() = 0;

    // The live loading screen; null where there is none.
    static LoadingScreen* Current() { return locator_ ? locator_() : nullptr; }
    // Set by the start-up: how the live screen is found.
    static void SetLocator(LoadingScreen* (*locator)()) { locator_ = locator; }

  private:
    static inline LoadingScreen* (*locator_)() = nullptr;
};
