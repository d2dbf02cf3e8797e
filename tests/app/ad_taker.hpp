#pragma once

// The scripted player of the ad offers, called once a frame, who like a player works one offer
// panel at a time: it watches the ad of the panel that shows its watch button, closes that panel
// once its watch button is switched off, and otherwise taps the first offer button that shows on
// the HUD (whose panel opens over the next frames). The desktop SDK answers every ad as watched,
// and the reward is paid a frame later.
class AdTaker {
  public:
    // One frame's tap; the number of ads asked for (0 or 1).
    int TakeOffers();
};
