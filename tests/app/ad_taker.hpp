#pragma once

#include <map>

class AdsItems;

// The scripted player of the ad offers, called once a frame, who like a player works one offer
// at a time: it closes a review prompt or the bundle pop-up, takes the pickup pop-up that shows,
// watches the ad of the offer panel that shows its watch button, closes that panel once its watch
// button is switched off, and otherwise taps the first offer button that shows on the HUD (whose
// panel opens over the next frames) or, with nothing open over the scene, the first pickup lying in
// it. A panel it closed because its watch button was off is left alone for a minute. The desktop
// SDK answers every ad as watched, and the reward is paid a frame later.
class AdTaker {
  public:
    // One frame's tap; the number of ads asked for (0 or 1).
    int TakeOffers();

  private:
    long long frame_ = 0;
    std::map<const AdsItems*, long long>
        closedOff_;  // the frame each was closed with its watch off
};
